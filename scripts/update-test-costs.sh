#!/usr/bin/env bash
# Copies the run times CTest kept in the last full run of ./test.sh into tests/ctest_costs.txt
# (the header of that file stays), so that a fresh clone orders its tests by them.
set -euo pipefail
cd "$(dirname "$0")/.."
data=build/test/Testing/Temporary/CTestCostData.txt
if [[ ! -s "$data" ]]; then
  echo "no $data: run ./test.sh first" >&2
  exit 1
fi
out=tests/ctest_costs.txt
tmp=$(mktemp)
grep '^#' "$out" > "$tmp" || true
# Only the times: the list of failed tests after the "---" line is not kept.
sed '/^---$/,$d' "$data" >> "$tmp"
mv "$tmp" "$out"
