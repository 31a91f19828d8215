#!/bin/sh
# Runs the fuzz targets (built by the main build when clang's libFuzzer is
# installed) for a given time each:
#   tools/fuzz.sh [-b BUILD] [-t INPUT_SECONDS] [TARGET...] SECONDS
# TARGET is jpeg, pictures, layout or scenario (all four when none is named).
# Each grows a working corpus in BUILD/fuzz/corpus/TARGET from the seeds in
# tests/fuzz/corpus/TARGET and leaves what it finds (an input that crashed,
# leaked or hung) in BUILD/fuzz/findings/TARGET; the script fails if it found any.
# An input that runs longer than INPUT_SECONDS (30 unless given) counts as
# hung; the short runs among the tests give it ten times what the slowest seed
# needs on a busy machine, so that only a real hang is reported.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
if [ "${1:-}" = "-b" ]; then build=$(cd "$2" && pwd); shift 2; fi
input_seconds=30
if [ "${1:-}" = "-t" ]; then input_seconds=$2; shift 2; fi
[ $# -ge 1 ] || { echo "usage: tools/fuzz.sh [-b BUILD] [-t INPUT_SECONDS] [TARGET...] SECONDS" >&2; exit 2; }
seconds=$(eval echo "\${$#}")
targets=""
while [ $# -gt 1 ]; do targets="$targets $1"; shift; done
[ -n "$targets" ] || targets="jpeg pictures layout scenario"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tools/sanitizers/lsan.supp:print_suppressions=0"
status=0
for target in $targets; do
  binary=$build/fuzz/fuzz_$target
  [ -x "$binary" ] || { echo "fuzz: $binary is not built (needs clang and libclang-rt-14-dev)" >&2; exit 2; }
  corpus=$build/fuzz/corpus/$target
  findings=$build/fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  log=$build/fuzz/$target.log
  echo "fuzz: $target for $seconds s"
  if "$binary" -max_total_time="$seconds" -timeout="$input_seconds" -rss_limit_mb=4096 -print_final_stats=1 \
       -close_fd_mask=3 -artifact_prefix="$findings/" "$corpus" "$root/tests/fuzz/corpus/$target" >"$log" 2>&1; then
    grep -E "^stat::number_of_executed_units|^Done|cov:" "$log" | tail -3
  else
    echo "fuzz: $target FOUND a fault; the input is in $findings, the report in $log" >&2
    grep -E "ERROR|SUMMARY|runtime error" "$log" | head -5 >&2
    status=1
  fi
done
exit $status
