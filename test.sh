#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer and runs them.
# Missing Debian packages are installed first.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

# Let compiler caches serve clones in other folders (CI builds a fresh clone).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# Precompiled headers: their files are newer than the compile's start and carry the time
# of their making; the cache compares their contents instead.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

BUILD=build/test
JOBS=${NIVOREL_JOBS:-$(nproc)}
# A build from scratch (CI) compiles larger unity batches of test and library files: fewer
# compiles of the shared headers; a work tree keeps the smaller ones, which recompile faster
# on an edit.
unity=()
if [[ -n "${NIVOREL_UNITY_BATCH:-}" ]]; then unity+=(-DNIVOREL_UNITY_BATCH="$NIVOREL_UNITY_BATCH"); fi
if [[ -n "${NIVOREL_UNITY_LIB_BATCH:-}" ]]; then unity+=(-DNIVOREL_UNITY_LIB_BATCH="$NIVOREL_UNITY_LIB_BATCH"); fi
cmake -S . -B "$BUILD" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" \
  -DNIVOREL_SANITIZE=ON -DNIVOREL_TESTS=ON -DNIVOREL_BENCH=OFF "${unity[@]}" >/dev/null
cmake --build "$BUILD" -j "$JOBS"

# A build that has not run its tests yet starts them in the order of their last CI run
# times, longest first, so that two cores stay busy to the end; later runs use the times
# CTest keeps itself.
costs="$BUILD/Testing/Temporary/CTestCostData.txt"
if [[ ! -s "$costs" ]]; then
  mkdir -p "$(dirname "$costs")"
  grep -v '^#' tests/ctest_costs.txt > "$costs"
fi

export QT_QPA_PLATFORM=offscreen
# The sanitizer runtime misreads the dynamic TLS blocks of libraries loaded at run time
# (the OpenCL driver and its compiler) and crashes the leak check at exit; it scans
# without following __tls_get_addr.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=0:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Half as many tests again as jobs: the application's tests wait for part of their time (the
# program's splash screen, the second after a window is up, the event loop's polls, the
# children they start), and a third test uses the core they leave.
TEST_JOBS=${NIVOREL_TEST_JOBS:-$((JOBS + (JOBS + 1) / 2))}
ctest --test-dir "$BUILD" --output-on-failure -j "$TEST_JOBS" "$@"
