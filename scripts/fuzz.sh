#!/usr/bin/env bash
# Fuzzes the harnesses of tests/fuzz with libFuzzer, each for a number of minutes.
#
#   scripts/fuzz.sh [minutes] [harness...]     (default: 30 minutes, every harness)
#
# A harness stops after NIVOREL_FUZZ_RUNS executions (default 1000000) or the minutes,
# whichever comes first.
#
# Builds with clang 14 (Debian 12's clang-14 and libclang-rt-14-dev, installed by
# scripts/install-deps.sh --fuzz when missing) into build/fuzz, seeds each
# harness from its corpus in tests/fuzz/corpus plus its generated inputs, and runs at
# most NIVOREL_FUZZ_JOBS harnesses at a time (default 2), one core each, at the lowest
# priority, writing their inputs' files in memory (/dev/shm). Findings land in
# build/fuzz/findings/<harness>/, logs in build/fuzz/logs/; a summary line per harness
# ends the run. Exit code 1 when any harness found a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --fuzz

MINUTES=${1:-30}
shift || true
HARNESSES=("$@")
if [ ${#HARNESSES[@]} -eq 0 ]; then
  HARNESSES=(fuzz_image_import fuzz_decode_answer fuzz_preset_ini fuzz_catalogue_xml fuzz_addon fuzz_startup_ini
    fuzz_project_file fuzz_data_buffer)
fi
JOBS=${NIVOREL_FUZZ_JOBS:-2}
BUILD=build/fuzz

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
CC=clang-14 CXX=clang++-14 cmake -S . -B "$BUILD" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DNIVOREL_FUZZ=ON -DNIVOREL_TESTS=ON -DNIVOREL_SANITIZE=OFF -DNIVOREL_BENCH=OFF >/dev/null
nice -n 19 cmake --build "$BUILD" -j "$JOBS" --target "${HARNESSES[@]}" \
  $(printf '%s_corpus ' "${HARNESSES[@]}")

export QT_QPA_PLATFORM=offscreen
# The sanitizer runtime misreads the dynamic TLS blocks of libraries loaded at run time
# (the OpenCL driver and its compiler) and crashes the leak check at exit; it scans
# without following __tls_get_addr.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=0:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$BUILD/logs" "$BUILD/findings"
# The harnesses write each input to files, and the program's safe writes flush them to the
# disk; in a folder in memory that costs next to nothing. The folder goes when the run
# ends.
SCRATCH_PARENT=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && SCRATCH_PARENT=/dev/shm
SCRATCH=$(mktemp -d "$SCRATCH_PARENT/nivorel-fuzz.XXXXXX")
trap 'rm -rf "$SCRATCH"' EXIT
export TMPDIR="$SCRATCH"

run_one() {
  local h=$1
  local work="$BUILD/corpus/$h" seeds="$BUILD/seeds/$h"
  mkdir -p "$work" "$seeds" "$BUILD/findings/$h"
  cp -r tests/fuzz/corpus/"$h"/. "$seeds"/ 2>/dev/null || true
  "$BUILD/bin/${h}_corpus" --write-generated "$seeds" >/dev/null
  # At the lowest priority on a busy machine one input may wait for a core for long; a
  # decode that really hangs is stopped by the helper's own 8 s limit, so the fuzzer's
  # timeout only has to catch hangs in our code and must not mistake waiting for one.
  nice -n 19 "$BUILD/bin/$h" -max_total_time=$((MINUTES * 60)) -runs="${NIVOREL_FUZZ_RUNS:-1000000}" \
    -timeout=300 -rss_limit_mb=4096 \
    -artifact_prefix="$BUILD/findings/$h/" -print_final_stats=1 "$work" "$seeds" \
    >"$BUILD/logs/$h.log" 2>&1
}

status=0
running=0
for h in "${HARNESSES[@]}"; do
  if [ "$running" -ge "$JOBS" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  run_one "$h" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done

# Per harness: executions, seconds, coverage (edges) and features at the end; crash, leak,
# timeout and out-of-memory inputs are findings, inputs that took long are listed apart.
for h in "${HARNESSES[@]}"; do
  log="$BUILD/logs/$h.log"
  runs=$(grep -a -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  seconds=$(grep -a -o 'Done [0-9]* runs in [0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  coverage=$(grep -a -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1 || true)
  found=$(find "$BUILD/findings/$h" -type f ! -name 'slow-unit-*' | wc -l)
  slow=$(find "$BUILD/findings/$h" -type f -name 'slow-unit-*' | wc -l)
  echo "$h: $runs executions in $seconds s, ${coverage:-cov: ?}, $found findings, $slow slow inputs (log: $log)"
done
exit $status
