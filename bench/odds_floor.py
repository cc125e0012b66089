#!/usr/bin/env python3
"""drawpoker-odds beside its floor (bench/odds_floor.cpp), question by
question: each is asked of both, their answers compared field by field
(bench/odds_subset.py), and then both are timed run for run, taking turns,
so that a change in the machine's load falls on both alike. Prints the
median wall time of each and the ratio; exits 1 if an answer differs.

One core is CORE, or the first core this process may run on; "every core" runs drawpoker-odds on all the
cores it may use, the floor on one, and last drawpoker-odds's tables on every
core against its own on one.

    python3 bench/odds_floor.py [BUILD]      (RUNS=21, CORE=N)
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
build = sys.argv[1] if len(sys.argv) > 1 else "build"
odds = os.path.join(build, "drawpoker-odds")
floor = os.path.join(build, "bench", "odds_floor")
native = os.path.join(build, "bench", "odds_floor_native")
runs = int(os.environ.get("RUNS", "21"))
cores = sorted(os.sched_getaffinity(0))
one = [int(os.environ.get("CORE", cores[0]))]

# name, drawpoker-odds's words, the floor's words, drawpoker-odds on one core
rows = [
    ("all tables", [], ["tables"], True),
    ("returns only", [], ["returns"], True),
    ("--strategy", ["--strategy"], ["strategy"], True),
    ("--strategy --lowball", ["--strategy", "--lowball"], ["strategy", "--lowball"], True),
    ("--ruin 100", ["--ruin", "100"], ["ruin", "100"], True),
    ("--ruin 100000 --coins 5", ["--ruin", "100000", "--coins", "5"],
     ["ruin", "100000", "--coins", "5"], True),
    ("one hand", ["Ah", "Kh", "Qh", "Jh", "9s"], ["hand", "Ah", "Kh", "Qh", "Jh", "9s"], True),
    ("one hand, lowball", ["--lowball", "7h", "4d", "3c", "2s", "Kh"],
     ["hand", "--lowball", "7h", "4d", "3c", "2s", "Kh"], True),
    (f"all tables, {len(cores)} cores", [], ["tables"], False),
]


def pinned(command, cpus):
    return ["taskset", "-c", ",".join(map(str, cpus))] + command


def once(command):
    start = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start


def same(odds_words, floor_words):
    with tempfile.TemporaryDirectory() as folder:
        mine = os.path.join(folder, "odds.json")
        theirs = os.path.join(folder, "floor.json")
        with open(mine, "w") as out:
            subprocess.run([odds, "--json"] + odds_words, stdout=out, check=True)
        with open(theirs, "w") as out:
            subprocess.run([floor] + floor_words, stdout=out, check=True)
        return subprocess.run([sys.executable, os.path.join(here, "odds_subset.py"), theirs, mine]).returncode == 0


def main():
    load = os.getloadavg()[0]
    print(f"{runs} runs each, taking turns; one core: cpu {one[0]}; load {load:.1f} on {os.cpu_count()} cpus")
    print(f"| run | drawpoker-odds | floor | ratio | floor -march=native | ratio |")
    print(f"|---|---|---|---|---|---|")
    differing = []
    for name, odds_words, floor_words, single in rows:
        if not same(odds_words, floor_words):
            differing.append(name)
        mine = pinned([odds] + odds_words, one if single else cores)
        theirs = pinned([floor] + floor_words, one)
        theirs_native = pinned([native] + floor_words, one)
        for command in (mine, theirs, theirs_native):
            once(command)  # the file cache warm
        times = ([], [], [])
        for _ in range(runs):
            for i, command in enumerate((mine, theirs, theirs_native)):
                times[i].append(once(command))
        a, b, c = (statistics.median(t) for t in times)
        print(f"| {name} | {a * 1000:.1f} ms | {b * 1000:.1f} ms | {a / b:.2f}x | {c * 1000:.1f} ms | {a / c:.2f}x |")
    # A chart's pass beside its table's own: --ruin 1 works out that one
    # table, final hands and all, and the ruin of one bet costs nothing.
    print()
    print("| chart | --strategy | its table's pass (--ruin 1) | ratio |")
    print("|---|---|---|---|")
    for name, words in (("high, 1-4 coins", []), ("high, 5 coins", ["--coins", "5"]), ("lowball", ["--lowball"])):
        chart = pinned([odds, "--strategy"] + words, one)
        table = pinned([odds, "--ruin", "1"] + words, one)
        for command in (chart, table):
            once(command)
        times = ([], [])
        for _ in range(runs):
            for i, command in enumerate((chart, table)):
                times[i].append(once(command))
        a, b = (statistics.median(t) for t in times)
        print(f"| {name} | {a * 1000:.1f} ms | {b * 1000:.1f} ms | {a / b:.2f}x |")
    # Every core against one: drawpoker-odds's own tables, the two runs in
    # turns; wanted at most 1/6.
    print()
    single = pinned([odds], one)
    every = pinned([odds], cores)
    for command in (single, every):
        once(command)
    times = ([], [])
    for _ in range(runs):
        for i, command in enumerate((single, every)):
            times[i].append(once(command))
    a, b = (statistics.median(t) for t in times)
    print(f"every core: all tables on {len(cores)} cores {b * 1000:.1f} ms, on one {a * 1000:.1f} ms: "
          f"{b / a:.3f} of it (1/{a / b:.1f}; wanted 1/6)")
    print(f"load after: {os.getloadavg()[0]:.1f}")
    if differing:
        print("answers differ from the floor's: " + ", ".join(differing), file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
