#!/usr/bin/env python3
"""Runs the test suites one after another and ends with one line for all.

    python3 tools/run_tests.py [--title "make test"] [--jobs N]
        [--native build] [--sanitized build-sanitize --soak-hands N]
        [--browser build-web/site]

--native and --sanitized run ctest in a build folder (the sanitized one with
SOAK_HANDS set, when given); --browser runs every tests/web/*_test.js file
with node against the built site. Every suite runs, whatever the ones before
it did, and each one's output goes by as it comes. The last line counts the
tests each kind ran and the failures:

    make test: 718 native tests (359 sanitized), 60 browser tests, 0 failed: PASSED

The counts are the suites' own: ctest's "N tests failed out of M", node's
TAP summary ("# tests", "# fail", "# cancelled"). A suite that fails without
giving its count (it did not build, it could not start) is one failure.
The exit status is 1 when anything failed.
"""

import argparse
import glob
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CTEST_SUMMARY = re.compile(r"(\d+) tests? failed out of (\d+)")
TAP_COUNT = re.compile(r"^# (tests|fail|cancelled) (\d+)$")


class Outcome:
    """What one suite ran: its tests and failures, or no count at all."""

    def __init__(self, kind, name, tests, failed):
        self.kind = kind
        self.name = name
        self.tests = tests
        self.failed = failed


def run(command, env=None):
    """Runs a command with its output passed through; returns (status, output)."""
    sys.stdout.flush()
    try:
        child = subprocess.Popen(command, cwd=ROOT, env=env, stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, text=True, errors="replace")
    except OSError as error:
        print(f"{command[0]}: {error}")
        return 127, ""
    lines = []
    for line in child.stdout:
        sys.stdout.write(line)
        lines.append(line)
    sys.stdout.flush()
    return child.wait(), "".join(lines)


def ctest(kind, folder, jobs, soak_hands=None):
    print(f"== ctest {folder}")
    env = dict(os.environ)
    if soak_hands is not None:
        env["SOAK_HANDS"] = str(soak_hands)
    status, output = run(["ctest", "--test-dir", folder, "--output-on-failure", "-j", str(jobs)], env)
    found = CTEST_SUMMARY.findall(output)
    if not found:
        return Outcome(kind, f"ctest {folder}", 0, 1)
    failed, tests = (int(n) for n in found[-1])
    # ctest can fail after its tests all passed (none found, a timeout in
    # discovery): one failure, so the run does not pass.
    return Outcome(kind, f"ctest {folder}", tests, failed if failed or status == 0 else 1)


def browser(path, site):
    name = os.path.basename(path)
    print(f"== node {os.path.relpath(path, ROOT)}")
    status, output = run(["node", "--test-reporter=tap", path, site])
    counts = {}
    for line in output.splitlines():
        match = TAP_COUNT.match(line.strip())
        if match:
            counts[match.group(1)] = int(match.group(2))  # the last summary wins
    if "tests" not in counts:
        return Outcome("browser", name, 0, 1)
    failed = counts.get("fail", 0) + counts.get("cancelled", 0)
    return Outcome("browser", name, counts["tests"], failed if failed or status == 0 else 1)


def summary(title, outcomes):
    def tests_of(*kinds):
        return sum(o.tests for o in outcomes if o.kind in kinds)

    parts = []
    if any(o.kind in ("native", "sanitized") for o in outcomes):
        sanitized = tests_of("sanitized")
        native = f"{tests_of('native', 'sanitized')} native tests"
        parts.append(native + (f" ({sanitized} sanitized)" if sanitized else ""))
    if any(o.kind == "browser" for o in outcomes):
        parts.append(f"{tests_of('browser')} browser tests")
    failed = sum(o.failed for o in outcomes)
    where = ", ".join(f"{o.name}: {o.failed}" for o in outcomes if o.failed)
    parts.append(f"{failed} failed" + (f" ({where})" if where else ""))
    return f"{title}: {', '.join(parts)}: {'FAILED' if failed else 'PASSED'}"


def main():
    parser = argparse.ArgumentParser(description="Runs the test suites and totals them.")
    parser.add_argument("--title", default="tests", help="the last line's first word")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--native", action="append", default=[], metavar="BUILD")
    parser.add_argument("--sanitized", action="append", default=[], metavar="BUILD")
    parser.add_argument("--soak-hands", type=int, help="SOAK_HANDS for the sanitized builds")
    parser.add_argument("--browser", metavar="SITE", help="the built site folder")
    args = parser.parse_args()

    outcomes = [ctest("native", folder, args.jobs) for folder in args.native]
    if args.browser:
        files = sorted(glob.glob(os.path.join(ROOT, "tests", "web", "*_test.js")))
        outcomes += [browser(path, os.path.abspath(args.browser)) for path in files]
    outcomes += [ctest("sanitized", folder, args.jobs, args.soak_hands) for folder in args.sanitized]
    if not outcomes:
        parser.error("no suite to run")
    print(summary(args.title, outcomes))
    return 1 if any(o.failed for o in outcomes) else 0


if __name__ == "__main__":
    sys.exit(main())
