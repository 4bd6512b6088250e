#!/usr/bin/env bash
# Plays the whole game once through the real window under valgrind's memcheck
# and fails on any memory error or definitely lost block.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh --tests
bash tools/build.sh --tests >/dev/null
log=build/memcheck.log
if ! QT_QPA_PLATFORM=offscreen valgrind --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --error-exitcode=1 \
    build/tests/tst_play_in_window shortestWholePlay >"$log" 2>&1; then
  tail -n 60 "$log"
  exit 1
fi
echo "memcheck: $(grep -o 'definitely lost: .*' "$log"); $(grep -o 'ERROR SUMMARY: [0-9]* errors' "$log")"
