#!/usr/bin/env bash
# Fuzzes one of the game's file readers with libFuzzer under AddressSanitizer
# and UndefinedBehaviorSanitizer.
#   tests/fuzz/run_fuzz.sh [target] [seconds]   (default: xfile, 600)
#   tests/fuzz/run_fuzz.sh [seconds]            (the model reader)
#   tests/fuzz/run_fuzz.sh all [seconds]        (every target at once, one process each)
# Targets: xfile (models), tga (pictures), ogg (sound effects), keybind
# (key-binding files), option (the option file).
# Builds in build/fuzz with clang, makes the data tree there, writes the seeds
# (hand-made ones and the data tree's files of the kind), then runs; the
# corpus grows in build/fuzz/<target>/corpus, crashes land in
# build/fuzz/<target>/crashes and the log in build/fuzz/<target>/log.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
targets=(xfile tga ogg keybind option)

target=xfile
if [ $# -gt 0 ] && ! [[ $1 =~ ^[0-9]+$ ]]; then
  target=$1
  shift
fi
seconds=${1:-600}

if [ ! -f build/fuzz/CMakeCache.txt ]; then
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUELL_SANITIZE=ON -DQUELL_FUZZ=ON -DQUELL_TESTS=OFF -DQUELL_BENCH=OFF \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
fi
if [ "$target" = all ]; then
  build_targets=()
  for t in "${targets[@]}"; do build_targets+=("fuzz_$t"); done
else
  [[ " ${targets[*]} " == *" $target "* ]] || { echo "run_fuzz.sh: no target $target" >&2; exit 2; }
  build_targets=("fuzz_$target")
fi
cmake --build build/fuzz --parallel 6 --target "${build_targets[@]}" make_xfile_seeds make_reader_seeds quell_data

# The data tree's files matching a name pattern, no longer than the largest
# input, copied flat into the seed folder.
tree_seeds() {
  local pattern=$1 max_len=$2 seeds=$3
  find build/fuzz/run -type f -name "$pattern" -size "-$((max_len + 1))c" | while read -r f; do
    cp "$f" "$seeds/tree_$(echo "${f#build/fuzz/run/}" | tr '/' '_')"
  done
}

# The readers take paths: each input is written to a file, in memory where
# the machine allows.
[ -w /dev/shm ] && export TMPDIR=/dev/shm

# run_one <target> <seconds>
run_one() {
  local t=$1 dir=build/fuzz/$1 max_len
  case $t in
    xfile) max_len=524288 ;;
    tga) max_len=70000 ;;
    ogg) max_len=32768 ;;
    keybind) max_len=1024 ;;
    option) max_len=64 ;;
  esac
  rm -rf "$dir/seeds"
  mkdir -p "$dir/seeds" "$dir/corpus" "$dir/crashes"
  case $t in
    xfile) build/fuzz/tests/fuzz/make_xfile_seeds "$dir/seeds"; tree_seeds '*.x' "$max_len" "$dir/seeds" ;;
    tga) tree_seeds '*.tga' "$max_len" "$dir/seeds" ;;
    ogg) tree_seeds '*.ogg' "$max_len" "$dir/seeds" ;;
    keybind) tree_seeds 'keybind*' "$max_len" "$dir/seeds" ;;
    option) tree_seeds option "$max_len" "$dir/seeds" ;;
  esac
  [ "$t" = xfile ] || build/fuzz/tests/fuzz/make_reader_seeds "$t" "$dir/seeds"
  local leaks=
  [ "$t" = ogg ] && leaks=suppressions=$PWD/tests/fuzz/vorbisfile_leaks.supp
  LSAN_OPTIONS=$leaks build/fuzz/tests/fuzz/fuzz_"$t" "$dir/corpus" "$dir/seeds" \
    -max_total_time="$2" -max_len="$max_len" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$dir/crashes/" -print_final_stats=1
}

if [ "$target" != all ]; then
  mkdir -p "build/fuzz/$target"
  run_one "$target" "$seconds" 2>&1 | tee "build/fuzz/$target/log"
  exit 0
fi
pids=()
for t in "${targets[@]}"; do
  mkdir -p "build/fuzz/$t"
  run_one "$t" "$seconds" >"build/fuzz/$t/log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then result=ok; else result=failed; status=1; fi
  echo "run_fuzz.sh: ${targets[$i]} $result; $(grep -E '^(stat::number_of_executed_units|#[0-9]+ +DONE)' "build/fuzz/${targets[$i]}/log" | tr '\n' ' ')"
done
exit $status
