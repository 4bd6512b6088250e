#!/usr/bin/env bash
# Counts the instructions that each action of the action benchmark takes in
# the game and in its floor, under callgrind: where times vary with the load
# of the machine, these repeat to a few parts in a thousand.
#   bash tools/instructions.sh [runs [words of the rows to count]]
# (default 10 runs of every row; the counts are per run).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
words=("${@:2}")
bash tools/build.sh --tests >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for side in game floor; do
  # Counted only inside the side's timed step, and written out after each row.
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --toggle-collect="*::${side}Step(*bool)" \
      --dump-after='*ActionBench::measure(*bool)' --callgrind-out-file="$out/$side" \
      build/bench/bench_actions build/game/vorn "$runs" "${words[@]}" >"$out/$side.table" 2>/dev/null
done
# The rows in the order measured, and one dump for each.
mapfile -t rows < <(sed -n 's/^| \([^|]*[^ |]\) | [0-9].*/\1/p' "$out/game.table")
echo "| action | game, instructions | floor, instructions | game ÷ floor |"
echo "|---|---:|---:|---:|"
for i in "${!rows[@]}"; do
  game=$(sed -n 's/^summary: //p' "$out/game.$((i + 1))")
  floor=$(sed -n 's/^summary: //p' "$out/floor.$((i + 1))")
  awk -v row="${rows[$i]}" -v g="$game" -v f="$floor" -v n="$runs" \
      'BEGIN { printf "| %s | %d | %d | %.3f |\n", row, g / n, f / n, g / f }'
done
