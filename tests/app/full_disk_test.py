#!/usr/bin/env python3
"""The data folder on a real small file system that is full, or read-only, under the running game.

The test starts itself again inside a user and mount namespace (unshare -rm), where it may mount a small
tmpfs of its own; where namespaces are not allowed it is skipped. A first run leaves a completed save
there. Then:
  - full: the rest of the tmpfs is filled; the game plays on, says so once, and the files on disk stay
    byte for byte the completed save; once space is freed (during the same run) the next save point
    writes the progress, and a later start loads it;
  - read-only: the tmpfs is remounted read-only; the game plays on, says so once, changes nothing.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

GAME = None
INSIDE = "--inside-namespace"
SAVE_FILES = ("Quillmoor.sav", "preferences.json")
SKIPPED = 77  # ctest's SKIP_RETURN_CODE


def command(data, frames):
    # Three-second matches: a save point every few seconds of game time.
    return [GAME, "--demo", "--headless", "--window", "160x90", "--seed", "5", "--frames", str(frames),
            "--demo-match-seconds", "3", "--data-dir", data, "--log-level", "debug"]


def environment():
    return dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")


def run(data, frames):
    result = subprocess.run(command(data, frames), capture_output=True, text=True, timeout=600,
                            env=environment())
    return result.returncode, result.stderr


def snapshot(data):
    contents = {}
    for name in SAVE_FILES:
        with open(os.path.join(data, name), "rb") as file:
            contents[name] = file.read()
    return contents


def fill(folder):
    """Writes one file as large as the file system allows."""
    filler = os.open(os.path.join(folder, "filler"), os.O_WRONLY | os.O_CREAT, 0o644)
    try:
        while True:
            os.write(filler, b"\0" * 4096)
    except OSError:
        pass
    finally:
        os.close(filler)


class FullOrReadOnlyDataFolder(unittest.TestCase):
    def setUp(self):
        self.data = tempfile.mkdtemp(prefix="quillmoor-full-disk-")
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=8m", "tmpfs", self.data], check=True)
        self.addCleanup(shutil.rmtree, self.data, True)
        self.addCleanup(subprocess.run, ["umount", self.data])
        code, log = run(self.data, frames=400)
        self.assertEqual(code, 0, log[-2000:])
        self.assertIn("save 1 completed", log)
        self.saved = snapshot(self.data)

    def test_a_full_disk_is_said_once_loses_nothing_and_the_progress_is_saved_once_there_is_room(self):
        fill(self.data)
        game = subprocess.Popen(command(self.data, frames=1500), stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, text=True, env=environment())
        self.addCleanup(game.stderr.close)
        lines = []
        told = threading.Event()

        def read():
            for line in game.stderr:
                lines.append(line)
                if "SaveFailedNotice: shown" in line:
                    told.set()

        reader = threading.Thread(target=read, daemon=True)
        reader.start()
        self.assertTrue(told.wait(300), "".join(lines[-40:]))
        self.assertEqual(snapshot(self.data), self.saved, "the completed save is untouched")
        failed_at = len(lines)
        os.remove(os.path.join(self.data, "filler"))
        self.assertEqual(game.wait(600), 0, "".join(lines[-40:]))
        reader.join()
        log = "".join(lines)
        self.assertEqual(log.count("SaveFailedNotice: shown"), 1)
        self.assertEqual(log.count("progress not saved, kept in memory"), 1)
        later = "".join(lines[failed_at:])
        self.assertRegex(later, r"save \d+ completed", "the next save point after the space came back")
        self.assertNotEqual(snapshot(self.data), self.saved)
        code, log = run(self.data, frames=5)
        self.assertRegex(log, r"loaded save ([2-9]|\d\d+): ")

    def test_a_read_only_folder_is_said_once_and_changes_nothing(self):
        subprocess.run(["mount", "-o", "remount,ro", self.data], check=True)
        code, log = run(self.data, frames=700)
        subprocess.run(["mount", "-o", "remount,rw", self.data], check=True)
        self.assertEqual(code, 0, log[-2000:])
        self.assertGreaterEqual(log.count("Analytics: Game:Normal:GiveUp"), 2, "fewer than two save points")
        self.assertEqual(log.count("SaveFailedNotice: shown"), 1, log[-2000:])
        self.assertEqual(snapshot(self.data), self.saved)


def namespaces_allowed():
    probe = subprocess.run(["unshare", "-rm", "sh", "-c", "mount -t tmpfs -o size=64k tmpfs /mnt"],
                           capture_output=True)
    return probe.returncode == 0


if __name__ == "__main__":
    if INSIDE in sys.argv:
        sys.argv.remove(INSIDE)
        GAME = sys.argv.pop(1)
        unittest.main()
    elif shutil.which("unshare") is None or not namespaces_allowed():
        print("skipped: no user and mount namespaces here (unshare -rm) to mount a small file system")
        sys.exit(SKIPPED)
    else:
        started = time.monotonic()
        code = subprocess.call(["unshare", "-rm", sys.executable, __file__, INSIDE] + sys.argv[1:])
        print(f"{time.monotonic() - started:.0f} s in the namespace")
        sys.exit(code)
