#!/usr/bin/env bash
# Builds the optimised program (and the benchmarks) and starts it.
# Arguments are handed to the program: ./run.sh photo.jpg
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

# Let compiler caches serve clones in other folders (CI builds a fresh clone).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

BUILD=build/release
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DNIVOREL_TESTS=OFF -DNIVOREL_BENCH=ON >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
exec "$BUILD/bin/nivorel" "$@"
