#!/usr/bin/env python3
"""A seed gives the same match at any load: several copies of one seeded headless demo match, started at
once so they compete for the machine, must print the same state hashes at the same frames and the same
demo summary (up to the bar, after which the measured frame costs follow). Another seed must give another
match, so the hashes do see the state.

    determinism_test.py QUILLMOOR [--copies N] [--frames N]
"""
import argparse
import os
import subprocess
import sys
import tempfile

HEADLESS = dict(os.environ, SDL_VIDEODRIVER='offscreen', SDL_AUDIODRIVER='dummy')
HASH_EVERY = 300


def start(quillmoor, seed, frames, data):
    arguments = [quillmoor, '--headless', '--demo', '--seed', str(seed), '--frames', str(frames),
                 '--state-hash-every', str(HASH_EVERY), '--data-dir', data, '--log-level', 'warn']
    return subprocess.Popen(arguments, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=HEADLESS)


def fingerprint(process):
    """The run's deterministic output: its hash lines and its summary before the bar."""
    out, err = process.communicate(timeout=900)
    if process.returncode != 0:
        raise AssertionError(f'exit code {process.returncode}\n{err}')
    lines = []
    for line in out.splitlines():
        if line.startswith('state hash frame '):
            lines.append(line)
        elif line.startswith('demo: '):
            lines.append(line.split(' | ')[0])
    if not any(line.startswith('demo: ') for line in lines) or len(lines) < 2:
        raise AssertionError(f'no hashes or no summary in:\n{out}\n{err}')
    return lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('quillmoor')
    parser.add_argument('--copies', type=int, default=4)
    parser.add_argument('--frames', type=int, default=1200)
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as root:
        runs = [start(options.quillmoor, 7, options.frames, os.path.join(root, f'copy{i}'))
                for i in range(options.copies)]
        other = start(options.quillmoor, 8, options.frames, os.path.join(root, 'other-seed'))
        results = [fingerprint(run) for run in runs]
        other_result = fingerprint(other)
    reference = results[0]
    failed = False
    for index, result in enumerate(results[1:], start=1):
        if result != reference:
            failed = True
            print(f'copy {index} parted from copy 0:')
            for mine, theirs in zip(reference, result):
                if mine != theirs:
                    print(f'  copy 0: {mine}\n  copy {index}: {theirs}')
                    break
    if other_result == reference:
        failed = True
        print('seed 8 printed the same hashes as seed 7: the hash does not see the match')
    print('\n'.join(reference))
    print(f'{options.copies} copies at once: ' + ('differ' if failed else 'identical'))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
