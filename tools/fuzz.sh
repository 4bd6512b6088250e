#!/usr/bin/env bash
# Fuzzes the save file's reader, writer and file layer for a bounded time:
#   bash tools/fuzz.sh [seconds]   (default 300)
# It first replays the seed corpus in fuzz/corpus, then explores, and prints
# how many inputs ran and how large the corpus grew. New inputs go to
# build-fuzz/corpus, never into the seeds; a failing input is kept in
# build-fuzz/ and its name printed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
bash tools/deps.sh --tests
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p build-fuzz/corpus
log=build-fuzz/fuzz.log
if ! build-fuzz/fuzz/progress_fuzzer -max_total_time="$seconds" -max_len=6000 -artifact_prefix=build-fuzz/ \
    build-fuzz/corpus fuzz/corpus 2>"$log"; then
  tail -n 40 "$log"
  exit 1
fi
runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log")
echo "fuzzer: $runs executions in ${seconds}s; corpus $(ls build-fuzz/corpus | wc -l) inputs" \
     "grown from $(ls fuzz/corpus | wc -l) seeds"
