#!/usr/bin/env python3
"""A recorded session replays exactly: a seeded headless match driven by a script is recorded with
--record, and the recording alone (its header gives the seed and scene, its end the last frame) must print
the same state hashes. The same match without the input must hash otherwise, so the hashes do see it.

    replay_test.py QUILLMOOR
"""
import json
import os
import subprocess
import sys
import tempfile

HEADLESS = dict(os.environ, SDL_VIDEODRIVER='offscreen', SDL_AUDIODRIVER='dummy')
FRAMES = 600
SCRIPT = {'events': [
    {'frame': 30, 'axis': 'Horizontal', 'value': 1},
    {'frame': 40, 'key': 'Space', 'down': True},
    {'frame': 45, 'key': 'Space', 'down': False},
    {'frame': 90, 'axis': 'Horizontal', 'value': None},
    {'frame': 100, 'axis': 'Vertical', 'value': -1},
    {'frame': 120, 'mouse': [300, 200]},
    {'frame': 150, 'touch': 0, 'phase': 'Began', 'position': [100, 100]},
    {'frame': 160, 'touch': 0, 'phase': 'Ended', 'position': [100, 100]},
    {'frame': 200, 'axis': 'Vertical', 'value': None},
]}


def hashes(quillmoor, data, *arguments):
    result = subprocess.run([quillmoor, '--headless', '--state-hash-every', '100', '--data-dir', data,
                             '--log-level', 'warn', *arguments],
                            capture_output=True, text=True, env=HEADLESS, timeout=600)
    if result.returncode != 0:
        raise AssertionError(f'exit code {result.returncode}\n{result.stderr}')
    lines = [line for line in result.stdout.splitlines() if line.startswith('state hash frame ')]
    if not lines:
        raise AssertionError(f'no hashes in:\n{result.stdout}\n{result.stderr}')
    return lines


def main():
    quillmoor = sys.argv[1]
    with tempfile.TemporaryDirectory() as root:
        script = os.path.join(root, 'script.json')
        recording = os.path.join(root, 'recording.json')
        with open(script, 'w') as out:
            json.dump(SCRIPT, out)
        match = ['--scene', 'Normal', '--seed', '5']
        recorded = hashes(quillmoor, os.path.join(root, 'a'), *match, '--frames', str(FRAMES),
                          '--script', script, '--record', recording)
        replayed = hashes(quillmoor, os.path.join(root, 'b'), '--script', recording)
        idle = hashes(quillmoor, os.path.join(root, 'c'), *match, '--frames', str(FRAMES))
        with open(recording) as source:
            header = json.load(source)
    failed = False
    if (header.get('seed'), header.get('scene')) != (5, 'Normal'):
        failed = True
        print(f'the recording\'s header names seed {header.get("seed")}, scene {header.get("scene")}')
    if replayed != recorded:
        failed = True
        print('the replay parted from the session:')
        for mine, theirs in zip(recorded, replayed):
            if mine != theirs:
                print(f'  session: {mine}\n  replay:  {theirs}')
                break
        if len(recorded) != len(replayed):
            print(f'  the session hashed {len(recorded)} times, the replay {len(replayed)}')
    if idle == recorded:
        failed = True
        print('the match without input hashed as the scripted one: the hashes do not see the input')
    print('\n'.join(recorded))
    print('replay: ' + ('differs' if failed else 'identical'))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
