#!/usr/bin/env python3
"""A save that cannot be written, in the running game: something that is not a file in the save file's
place. The game plays on, says so once on screen and once in the log however many save points fail, and
once the way is clear the next run saves and loads its progress again."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

GAME = None


def run(data, frames=700):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    # Three-second matches: several match ends, each a save point, in a few hundred frames.
    command = [GAME, "--demo", "--headless", "--window", "160x90", "--seed", "3", "--frames", str(frames),
               "--demo-match-seconds", "3", "--data-dir", data, "--log-level", "debug"]
    result = subprocess.run(command, capture_output=True, text=True, timeout=240, env=env)
    return result.returncode, result.stderr


class SaveFailure(unittest.TestCase):
    def setUp(self):
        self.data = tempfile.mkdtemp(prefix="quillmoor-save-failure-")
        self.addCleanup(shutil.rmtree, self.data, True)

    def test_the_player_is_told_once_and_the_next_run_saves_again(self):
        os.mkdir(os.path.join(self.data, "Quillmoor.sav"))
        code, log = run(self.data)
        self.assertEqual(code, 0, log[-2000:])
        self.assertGreaterEqual(log.count("Analytics: Game:Normal:GiveUp"), 2, "fewer than two save points")
        self.assertEqual(log.count("SaveFailedNotice: shown"), 1, log[-2000:])
        self.assertEqual(log.count("progress not saved, kept in memory"), 1)
        self.assertNotIn("completed", "".join(line for line in log.splitlines() if "GameDatas - save" in line))

        os.rmdir(os.path.join(self.data, "Quillmoor.sav"))
        code, log = run(self.data)
        self.assertEqual(code, 0, log[-2000:])
        self.assertNotIn("SaveFailedNotice: shown", log)
        self.assertTrue(os.path.isfile(os.path.join(self.data, "Quillmoor.sav")))
        code, log = run(self.data, frames=5)
        self.assertRegex(log, r"loaded save [1-9]\d*: ")


if __name__ == "__main__":
    GAME = sys.argv.pop(1)
    unittest.main()
