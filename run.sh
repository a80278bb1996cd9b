#!/usr/bin/env bash
# Builds the optimised program (and the benchmarks) and starts it.
# Arguments are handed to the program: ./run.sh photo.jpg
# The program starts in the caller's folder, so relative paths name the caller's files.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")" && pwd)"
BUILD=build/release
(
  cd "$ROOT"
  ./scripts/install-deps.sh

  # Let compiler caches serve clones in other folders (CI builds a fresh clone).
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DNIVOREL_TESTS=OFF -DNIVOREL_BENCH=ON >/dev/null
  cmake --build "$BUILD" -j "$(nproc)"
)
exec "$ROOT/$BUILD/bin/nivorel" "$@"
