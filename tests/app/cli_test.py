#!/usr/bin/env python3
"""The executable's outputs: standard output carries only what a command prints (a save dump's JSON), log
lines go to standard error and to the data folder's log file, --version is the checkout's description.

    cli_test.py QUILLMOOR SOURCE_DIR BUILD_TYPE MAN_PAGE
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

QUILLMOOR, SOURCE, BUILD_TYPE, MAN_PAGE = sys.argv[1], Path(sys.argv[2]), sys.argv[3], Path(sys.argv[4])
HEADLESS = dict(os.environ, SDL_VIDEODRIVER='offscreen', SDL_AUDIODRIVER='dummy')


def run(*arguments, cwd=None):
    return subprocess.run([QUILLMOOR, *arguments], capture_output=True, text=True, env=HEADLESS, cwd=cwd,
                          timeout=120)


class Outputs(unittest.TestCase):
    def test_save_dump_prints_json_and_logs_on_standard_error(self):
        result = run('save', 'dump', str(SOURCE / 'tests/game/core/fixtures/full.sav'))
        self.assertEqual(result.returncode, 0, result.stderr)
        document = json.loads(result.stdout)
        self.assertIsInstance(document, dict)
        self.assertRegex(result.stderr, r'\[info\] Quillmoor ')

    def test_a_run_logs_to_standard_error_and_the_log_file_never_to_standard_output(self):
        with tempfile.TemporaryDirectory() as data:
            for _ in range(2):
                result = run('--headless', '--frames', '5', '--seed', '1', '--data-dir', data, cwd=data)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout, '')
                self.assertIn('SceneManager: loaded the scene "Init"', result.stderr)
            log = Path(data, 'quillmoor.log').read_text()
            previous = Path(data, 'quillmoor.log.1').read_text()
            for text in (log, previous):
                self.assertIn('] [info] Quillmoor ', text)
                self.assertIn('SceneManager: loaded the scene "Init"', text)
                self.assertEqual(text.count('] [info] Quillmoor '), 1, 'one run per file')

    def test_an_assets_folder_without_assets_is_one_message_and_exit_code_2(self):
        with tempfile.TemporaryDirectory() as empty:
            result = run('--headless', '--frames', '5', '--assets-dir', empty, '--data-dir', empty)
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stdout, '')
        problems = [line for line in result.stderr.splitlines() if '[info]' not in line]
        self.assertEqual(len(problems), 1, result.stderr)
        self.assertIn(empty, problems[0])
        self.assertIn('--assets-dir', problems[0])

    def test_a_bad_script_is_bad_data_exit_code_2_naming_the_file(self):
        with tempfile.TemporaryDirectory() as data:
            script = Path(data, 'script.json')
            script.write_text('{"events": [{"frame": "soon"}]}')
            result = run('--headless', '--frames', '5', '--script', str(script), '--data-dir', data)
        self.assertEqual(result.returncode, 2, result.stderr)
        self.assertIn(str(script), result.stderr)


class ManPage(unittest.TestCase):
    def test_the_difficulty_is_kept_in_the_preferences_and_an_unknown_one_refused(self):
        with tempfile.TemporaryDirectory() as data:
            for arguments, stored in ((['--difficulty', 'Hard'], 2), ([], 2), (['--difficulty', 'Easy'], 0)):
                result = run('--headless', '--frames', '5', '--seed', '1', '--data-dir', data, *arguments)
                self.assertEqual(result.returncode, 0, result.stderr)
                preferences = json.loads(Path(data, 'preferences.json').read_text())
                self.assertEqual(preferences['BotDifficulty'], stored, arguments)
        result = run('--headless', '--frames', '5', '--difficulty', 'Brutal')
        self.assertEqual(result.returncode, 2)

    def test_the_man_page_tells_every_option_and_command(self):
        page = MAN_PAGE.read_text().replace('\\-', '-')
        help_text = run('--help').stdout
        options = set(re.findall(r'(--[a-z][a-z-]+)', help_text))
        self.assertIn('--headless', options)
        missing = sorted(option for option in options if option not in page)
        self.assertEqual(missing, [], 'options --help shows and the man page does not')
        self.assertIn('save dump', page)


class Version(unittest.TestCase):
    def test_version_is_the_description_of_the_checkout(self):
        if not (SOURCE / '.git').exists():
            self.skipTest('not a git checkout')
        description = subprocess.run(['git', '-C', str(SOURCE), 'describe', '--tags', '--dirty', '--always'],
                                      capture_output=True, text=True, check=True).stdout.strip()
        result = run('--version')
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout.strip(), f'quillmoor {description} ({BUILD_TYPE})')


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1], verbosity=2)
