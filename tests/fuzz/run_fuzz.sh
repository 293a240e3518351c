#!/usr/bin/env bash
# Fuzzes the model reader with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer.
#   tests/fuzz/run_fuzz.sh [seconds]   (default 600)
# Builds in build/fuzz with clang, writes the seed corpus, then runs; the
# corpus grows in build/fuzz/corpus, crashes land in build/fuzz/crashes.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
seconds=${1:-600}

if [ ! -f build/fuzz/CMakeCache.txt ]; then
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUELL_SANITIZE=ON -DQUELL_FUZZ=ON -DQUELL_TESTS=OFF -DQUELL_BENCH=OFF \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
fi
cmake --build build/fuzz --parallel 8 --target fuzz_xfile make_xfile_seeds

mkdir -p build/fuzz/seeds build/fuzz/corpus build/fuzz/crashes
build/fuzz/tests/fuzz/make_xfile_seeds build/fuzz/seeds
exec build/fuzz/tests/fuzz/fuzz_xfile build/fuzz/corpus build/fuzz/seeds \
  -max_total_time="$seconds" -max_len=16384 -rss_limit_mb=2048 -timeout=10 \
  -artifact_prefix=build/fuzz/crashes/ -print_final_stats=1
