#!/usr/bin/env bash
# Whole drawpoker-odds processes, start to exit, as a player meets them: the
# help (a process's start and end alone), one hand in each mode, the four tables with their variances, a chart of each
# mode and the risk of ruin. Prints the mean wall time of RUNS runs (default
# 20) of each. For one core: taskset -c 0 bench/odds_process.sh
# usage: bench/odds_process.sh [path to drawpoker-odds]
set -euo pipefail
odds=${1:-build/drawpoker-odds}
runs=${RUNS:-20}

measure() {
    local start end
    "$odds" "$@" >/dev/null  # once to warm the file cache
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do
        "$odds" "$@" >/dev/null
    done
    end=$(date +%s%N)
    printf '%-45s %8.1f ms\n' "drawpoker-odds $*" "$(((end - start) / runs / 1000))e-3"
}

measure --help
measure Ah Kh Qh Jh 9s
measure --lowball 7h 4d 3c 2s Kh
measure
measure --strategy
measure --strategy --lowball
measure --ruin 100
measure --ruin 100000 --coins 5
