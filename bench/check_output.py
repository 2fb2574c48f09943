#!/usr/bin/env python3
"""Runs one benchmark program briefly with JSON output: standard output must parse as Google Benchmark's JSON
with at least one result, and neither stream may carry a log line below warnings."""
import json
import re
import subprocess
import sys

program = sys.argv[1]
run = subprocess.run([program, "--benchmark_format=json", "--benchmark_min_time=0.01", *sys.argv[2:]],
                     capture_output=True, text=True, timeout=600)
if run.returncode != 0:
    sys.exit(f"{program} exited with {run.returncode}:\n{run.stderr[-2000:]}")
try:
    results = json.loads(run.stdout)["benchmarks"]
except (ValueError, KeyError) as error:
    sys.exit(f"{program}: the JSON output does not parse ({error}):\n{run.stdout[:2000]}")
if not results:
    sys.exit(f"{program}: no benchmark ran")
chatty = [line for line in (run.stdout + run.stderr).splitlines() if re.search(r"\[(trace|debug|info)\]", line)]
if chatty:
    sys.exit(f"{program}: {len(chatty)} log lines below warnings, the first: {chatty[0]}")
print(f"{program}: {len(results)} results, quiet")
