#!/usr/bin/env python3
"""The daily reward's time from the local time server: the game started headless with --time-endpoint on
tools/timeserver/time_server.py (trusted through SSL_CERT_FILE) judges the day by the server's time, and a
launch on the next day grows the streak. A game that is not told to trust the server's certificate takes
no time from it and offers no reward.

    time_endpoint_test.py QUILLMOOR SOURCE_DIR
"""
import os
import pathlib
import subprocess
import sys
import tempfile
import time

DAY_ONE = 1709287200  # 2024-03-01T10:00:00Z
DAY_TWO = DAY_ONE + 23 * 3600  # 2024-03-02T09:00:00Z


class TimeServer:
    def __init__(self, source, folder, at):
        self.process = subprocess.Popen(
            [sys.executable, str(source / 'tools/timeserver/time_server.py'), '--port', '0', '--cert-dir',
             str(folder / 'cert'), '--at', str(at)], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        first = self.process.stdout.readline().split()
        self.endpoint = first[0].removesuffix('/timestamp.php')
        self.certificate = first[2]

    def __enter__(self):
        return self

    def __exit__(self, *unused):
        self.process.terminate()
        self.process.wait(timeout=10)


def launch(quillmoor, data, server, trusted=True):
    environment = dict(os.environ, SDL_VIDEODRIVER='offscreen', SDL_AUDIODRIVER='dummy')
    if trusted:
        environment['SSL_CERT_FILE'] = server.certificate
    else:
        environment.pop('SSL_CERT_FILE', None)
    # Headless frames are simulated and quick; the answer comes in wall time: enough frames to wait for it.
    result = subprocess.run([quillmoor, '--headless', '--frames', '400', '--data-dir', str(data),
                             '--time-endpoint', server.endpoint], capture_output=True, text=True,
                            env=environment, timeout=300)
    if result.returncode != 0:
        raise AssertionError(f'exit code {result.returncode}\n{result.stderr}')
    return [line for line in result.stderr.splitlines() if 'time check' in line or 'no time from' in line]


def main():
    quillmoor, source = sys.argv[1], pathlib.Path(sys.argv[2])
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        folder = pathlib.Path(scratch)
        data = folder / 'data'
        data.mkdir()
        (data / 'preferences.json').write_text('{"TutorialDone": 1}')
        expectations = [
            (DAY_ONE, True, 'time check 2024-03-01T10:00:00Z; streak 0, daily reward pending'),
            (DAY_TWO, True, 'time check 2024-03-02T09:00:00Z; streak 1, daily reward pending'),
            (DAY_TWO + 3600, False, 'no time from https://127.0.0.1:'),
        ]
        for at, trusted, expected in expectations:
            with TimeServer(source, folder, at) as server:
                lines = launch(quillmoor, data, server, trusted)
            if not any(expected in line for line in lines):
                failures.append(f'expected "{expected}" in:\n  ' + '\n  '.join(lines))
            if not trusted and any('time check' in line for line in lines):
                failures.append('an untrusted server set the time:\n  ' + '\n  '.join(lines))
    for failure in failures:
        print(failure)
    print(f'{len(expectations) - len(failures)} passed, {len(failures)} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
