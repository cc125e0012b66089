#!/usr/bin/env bash
# The quality gates CI runs after the tests: the fuzzers for a bounded time
# under AddressSanitizer and UBSan, then the format, clang-tidy and cppcheck
# on the sources.
# FUZZ_SECONDS sets each fuzzer's time (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=$(nproc 2>/dev/null || echo 2)
FUZZ_SECONDS=${FUZZ_SECONDS:-60}

echo "== fuzzers (${FUZZ_SECONDS}s each)"
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DDRAWPOKER_FUZZ=ON \
    -DDRAWPOKER_TESTS=OFF -DDRAWPOKER_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$JOBS" --target tune_parser_fuzz video_memory_fuzz key_decoder_fuzz
status=0
mkdir -p fuzz/regressions
for name in tune_parser video_memory key_decoder; do
    work=$(mktemp -d)
    cp -r fuzz/corpus/$name/. "$work"/
    if ! build-fuzz/fuzz/${name}_fuzz -max_total_time="$FUZZ_SECONDS" -print_final_stats=1 \
            -artifact_prefix="fuzz/regressions/${name}-" -max_len=4096 "$work" 2>build-fuzz/${name}.log; then
        echo "fuzzer $name found a fault; the input is saved under fuzz/regressions/ and becomes a regression test:"
        tail -40 build-fuzz/${name}.log
        status=1
    else
        grep -E 'stat::number_of_executed_units' build-fuzz/${name}.log || true
    fi
    rm -rf "$work"
done

echo "== clang-format"
git ls-files '*.cpp' '*.hpp' | xargs clang-format-14 --dry-run -Werror || status=1

echo "== clang-tidy"
# The browser Device compiles only with Emscripten, so it is not in the
# native build's compile commands; its pure parts beside it are.
sources=$(git ls-files 'src/*.cpp' ':!src/screen/web/browser/*')
clang-tidy-14 -p build --quiet $sources 2>/dev/null || status=1

echo "== cppcheck"
cppcheck --quiet --error-exitcode=1 --std=c++20 --language=c++ --inline-suppr \
    --enable=warning,performance,portability --suppress=missingIncludeSystem \
    -I src src || status=1

exit $status
