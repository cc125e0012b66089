#!/usr/bin/env bash
# The quality gates CI runs beside the tests:
#   tools/quality.sh fuzz     the fuzzers, side by side, for a bounded time
#                             under AddressSanitizer and UBSan
#   tools/quality.sh static   the layers (every include against the rooms of
#                             doc/ARCHITECTURE.md), the format, clang-tidy
#                             (over all cores) and cppcheck on the sources
#   tools/quality.sh          both, one after the other
#   tools/quality.sh format   rewrites the sources as the static check wants
#                             them (make format)
# FUZZ_SECONDS sets each fuzzer's time (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=$(nproc 2>/dev/null || echo 2)
FUZZ_SECONDS=${FUZZ_SECONDS:-60}
FUZZERS=(tune_parser video_memory key_decoder)
# One formatter and one list of files, for the check and for the rewrite.
CLANG_FORMAT=clang-format-14
formatted() { git ls-files '*.cpp' '*.hpp'; }

format() {
    formatted | xargs "$CLANG_FORMAT" -i
}

fuzz() {
    echo "== fuzzers (${FUZZ_SECONDS}s each, side by side)"
    CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DDRAWPOKER_FUZZ=ON \
        -DDRAWPOKER_TESTS=OFF -DDRAWPOKER_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build-fuzz -j "$JOBS" --target "${FUZZERS[@]/%/_fuzz}"
    mkdir -p fuzz/regressions
    local name pids=() works=() status=0
    for name in "${FUZZERS[@]}"; do
        local work
        work=$(mktemp -d)
        works+=("$work")
        cp -r "fuzz/corpus/$name/." "$work"/
        build-fuzz/fuzz/${name}_fuzz -max_total_time="$FUZZ_SECONDS" -print_final_stats=1 \
            -artifact_prefix="fuzz/regressions/${name}-" -max_len=4096 "$work" \
            2>"build-fuzz/${name}.log" &
        pids+=($!)
    done
    for i in "${!FUZZERS[@]}"; do
        name=${FUZZERS[$i]}
        if ! wait "${pids[$i]}"; then
            echo "fuzzer $name found a fault; the input is saved under fuzz/regressions/ and becomes a regression test:"
            tail -40 "build-fuzz/${name}.log"
            status=1
        else
            echo "$name: $(grep -E 'stat::number_of_executed_units' "build-fuzz/${name}.log" || true)"
        fi
        rm -rf "${works[$i]}"
    done
    return $status
}

static() {
    local status=0
    echo "== layers"
    python3 tools/check_layers.py || status=1

    echo "== clang-format"
    formatted | xargs "$CLANG_FORMAT" --dry-run -Werror || status=1

    # clang-tidy reads the compile commands of a configured build; a folder
    # of its own, so that it never reads one that a build is rewriting.
    echo "== clang-tidy"
    cmake -S . -B build-tidy >/dev/null
    # The browser Device compiles only with Emscripten, so it is not in the
    # native build's compile commands; its pure parts beside it are.
    # The compile commands are GCC's; clang passes over GCC-only warning
    # switches instead of calling them errors.
    git ls-files 'src/*.cpp' 'tools/*.cpp' ':!src/screen/web/browser/*' |
        xargs -P "$JOBS" -n 1 clang-tidy-14 -p build-tidy --quiet \
            --extra-arg=-Wno-unknown-warning-option 2>/dev/null || status=1

    echo "== cppcheck"
    cppcheck --quiet --error-exitcode=1 --std=c++20 --language=c++ --inline-suppr \
        --enable=warning,performance,portability --suppress=missingIncludeSystem \
        -I src src tools || status=1
    return $status
}

case "${1:-all}" in
    fuzz) fuzz ;;
    static) static ;;
    format) format ;;
    all)
        status=0
        fuzz || status=1
        static || status=1
        exit $status
        ;;
    *)
        echo "usage: tools/quality.sh [fuzz | static | format]" >&2
        exit 2
        ;;
esac
