#!/usr/bin/env python3
"""A recorded session replays exactly: a seeded headless match driven by a script is recorded with
--record, and the recording alone (its header gives the seed and scene, its end the last frame) must print
the same state hashes. The same match without the input must hash otherwise, so the hashes do see it.
A windowed session (under Xvfb, when installed) steps by the real clock in a window of its own size; its
recording keeps each frame's length and the size, and must replay headless to the same hashes.

    replay_test.py QUILLMOOR
"""
import json
import os
import shutil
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


def hashes(quillmoor, data, *arguments, windowed=False):
    command = [quillmoor, '--state-hash-every', '100', '--data-dir', data, '--log-level', 'warn', *arguments]
    if windowed:
        command = ['xvfb-run', '-a', '-s', '-screen 0 1280x800x24', *command]
        environment = dict(os.environ, SDL_AUDIODRIVER='dummy')
    else:
        command.insert(1, '--headless')
        environment = HEADLESS
    result = subprocess.run(command, capture_output=True, text=True, env=environment, timeout=600)
    if result.returncode != 0:
        raise AssertionError(f'exit code {result.returncode}\n{result.stderr}')
    lines = [line for line in result.stdout.splitlines() if line.startswith('state hash frame ')]
    if not lines:
        raise AssertionError(f'no hashes in:\n{result.stdout}\n{result.stderr}')
    return lines


def compare(what, recorded, replayed):
    if replayed == recorded:
        return True
    print(f'the replay of the {what} parted from it:')
    for mine, theirs in zip(recorded, replayed):
        if mine != theirs:
            print(f'  session: {mine}\n  replay:  {theirs}')
            break
    if len(recorded) != len(replayed):
        print(f'  the session hashed {len(recorded)} times, the replay {len(replayed)}')
    return False


def windowed_failures(quillmoor, root, script):
    """Answers the failures of a windowed session's replay; None when no X server can be started."""
    if not shutil.which('xvfb-run') or not shutil.which('Xvfb'):
        return None
    recording = os.path.join(root, 'windowed.json')
    recorded = hashes(quillmoor, os.path.join(root, 'w'), '--scene', 'Normal', '--seed', '9', '--frames',
                      str(FRAMES), '--window', '960x540', '--script', script, '--record', recording, windowed=True)
    with open(recording) as source:
        document = json.load(source)
    failures = []
    lengths = document.get('frameMicros', [])
    if len(lengths) < FRAMES or len(set(lengths)) < 2:
        failures.append(f'the windowed recording holds {len(lengths)} frame lengths, {len(set(lengths))} distinct')
    if {'frame': 1, 'screen': [960, 540]} not in document['events']:
        failures.append('the windowed recording does not open with its window size (960 x 540)')
    replayed = hashes(quillmoor, os.path.join(root, 'wr'), '--script', recording)
    if not compare('windowed session', recorded, replayed):
        failures.append('the windowed session did not replay to the same hashes')
    return failures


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
        windowed = windowed_failures(quillmoor, root, script)
    failed = False
    if windowed is None:
        print('windowed replay: skipped (Xvfb is not installed)')
    for failure in windowed or []:
        failed = True
        print(failure)
    if 'frameMicros' in header:
        failed = True
        print('a headless recording holds frame lengths: its frames are even')
    if (header.get('seed'), header.get('scene')) != (5, 'Normal'):
        failed = True
        print(f'the recording\'s header names seed {header.get("seed")}, scene {header.get("scene")}')
    if not compare('headless session', recorded, replayed):
        failed = True
    if idle == recorded:
        failed = True
        print('the match without input hashed as the scripted one: the hashes do not see the input')
    print('\n'.join(recorded))
    print('replay: ' + ('differs' if failed else 'identical'))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
