#!/usr/bin/env python3
"""A broken authored arena is a start-up error: exit code 2 and a message naming the map and the object,
not an empty match that plays on."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

GAME = ASSETS = None


class BrokenMap(unittest.TestCase):
    def test_a_broken_object_stops_the_run_naming_it(self):
        work = tempfile.mkdtemp(prefix="quillmoor-broken-map-")
        self.addCleanup(shutil.rmtree, work, True)
        assets = os.path.join(work, "assets")
        shutil.copytree(ASSETS, assets)
        path = os.path.join(assets, "maps", "ArenaA.json")
        with open(path) as file:
            arena = json.load(file)
        boxes = next(layer for layer in arena["layers"] if layer.get("name") == "Boxes")
        boxes["objects"][0]["x"] = "wide"
        name = boxes["objects"][0]["name"]
        with open(path, "w") as file:
            json.dump(arena, file)
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        result = subprocess.run([GAME, "--headless", "--window", "160x90", "--scene", "Normal", "--frames", "600",
                                 "--assets-dir", assets, "--data-dir", os.path.join(work, "data")],
                                capture_output=True, text=True, timeout=240, env=env)
        self.assertEqual(result.returncode, 2, result.stderr[-2000:])
        critical = [line for line in result.stderr.splitlines() if "[critical]" in line]
        self.assertEqual(len(critical), 1, result.stderr[-2000:])
        self.assertIn("ArenaA.json", critical[0])
        self.assertIn(name, critical[0])
        self.assertIn('"x" must be a number', critical[0])


if __name__ == "__main__":
    GAME, ASSETS = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main()
