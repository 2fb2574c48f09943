#!/usr/bin/env python3
"""A remapped key works in a played match: with the bindings file giving "move right" to F instead of D,
a seeded match where the player holds F plays exactly as the same match holding D with the shipped keys
(the same state hashes), and differs from the match where nobody plays. Holding D after the remap, or F
without it, moves nothing: those matches hash as the idle one.

    remapped_key_test.py QUILLMOOR
"""
import json
import os
import subprocess
import sys
import tempfile

HEADLESS = dict(os.environ, SDL_VIDEODRIVER='offscreen', SDL_AUDIODRIVER='dummy')
FRAMES = 240
# "Horizontal" as shipped in assets/input/axes.json, with F where D was.
REMAPPED = {'axes': [{'name': 'Horizontal', 'negative': 'A', 'positive': 'F', 'altNegative': 'LeftArrow',
                      'altPositive': 'RightArrow', 'gravity': 3, 'sensitivity': 3, 'deadZone': 0.001,
                      'snap': True}]}


def hold(key):
    return {'events': [{'frame': 30, 'key': key, 'down': True}, {'frame': 200, 'key': key, 'down': False}]}


def start(quillmoor, root, name, script, bindings=None):
    """Starts one match; the five run at once."""
    data = os.path.join(root, name)
    os.makedirs(data)
    if bindings:
        with open(os.path.join(data, 'controls.json'), 'w') as out:
            json.dump(bindings, out)
    script_path = os.path.join(root, name + '.json')
    with open(script_path, 'w') as out:
        json.dump(script, out)
    command = [quillmoor, '--headless', '--scene', 'Normal', '--seed', '5', '--frames', str(FRAMES),
               '--state-hash-every', '60', '--data-dir', data, '--script', script_path, '--log-level', 'warn']
    return name, subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=HEADLESS)


def hashes(run):
    name, process = run
    out, err = process.communicate(timeout=600)
    if process.returncode != 0:
        raise AssertionError(f'{name}: exit code {process.returncode}\n{err}')
    lines = [line for line in out.splitlines() if line.startswith('state hash frame ')]
    if len(lines) < 3:
        raise AssertionError(f'{name}: too few hashes in:\n{out}\n{err}')
    return lines


def main():
    quillmoor = sys.argv[1]
    with tempfile.TemporaryDirectory() as root:
        runs = [start(quillmoor, root, 'idle', {'events': []}),
                start(quillmoor, root, 'shipped-d', hold('D')),
                start(quillmoor, root, 'shipped-f', hold('F')),
                start(quillmoor, root, 'remapped-f', hold('F'), REMAPPED),
                start(quillmoor, root, 'remapped-d', hold('D'), REMAPPED)]
        idle, shipped_d, shipped_f, remapped_f, remapped_d = [hashes(run) for run in runs]
    checks = [
        (shipped_d != idle, 'holding D with the shipped keys must move the fighter'),
        (remapped_f == shipped_d, 'F after the remap must play as D did before it'),
        (remapped_d == idle, 'D after the remap must move nothing'),
        (shipped_f == idle, 'F with the shipped keys must move nothing'),
    ]
    failed = [message for passed, message in checks if not passed]
    for message in failed:
        print('FAILED:', message)
    print(f'{len(checks) - len(failed)} passed, {len(failed)} failed')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
