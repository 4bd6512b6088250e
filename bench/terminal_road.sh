#!/usr/bin/env bash
# The game in the terminal on a pipe, from the title screen to the credits
# (terminal_road.txt, the lines a player types), beside its floor
# (floor_terminal.cpp): first the instructions of each whole process under
# callgrind, then wall time and peak memory of whole processes, the two in
# turn and each first in every other pair, the ratio taken pair by pair.
#   bash bench/terminal_road.sh [runs]    (default 21)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
bash tools/build.sh --tests >/dev/null
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# A portable folder of their own, where both write their saves.
mkdir "$folder/vorn"
cp build/game/morketta build/game/portable.txt build/bench/bench_floor_terminal "$folder/"
road=bench/terminal_road.txt
"$folder/morketta" --text <"$road" >"$folder/output"
game=("$folder/morketta" --text)
floor=("$folder/bench_floor_terminal" "$folder/output")
cmp -s <("${floor[@]}" <"$road") "$folder/output" || { echo "the floor prints other bytes" >&2; exit 1; }

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" <"$road" 2>&1 >/dev/null | sed -n 's/.*Collected : //p'
}
g=$(instructions "${game[@]}")
f=$(instructions "${floor[@]}")
echo "| the piped road to the credits | game | floor | game ÷ floor |"
echo "|---|---:|---:|---:|"
awk -v g="$g" -v f="$f" 'BEGIN { printf "| instructions | %d | %d | %.3f |\n", g, f, g / f }'

# One run: its wall milliseconds and its peak memory in KiB.
timed() {
  local start=$EPOCHREALTIME
  /usr/bin/time -f '%M' -o "$folder/peak" "$@" <"$road" >/dev/null
  local end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" -v p="$(cat "$folder/peak")" 'BEGIN { printf "%.2f %d\n", (e - s) * 1000, p }'
}
timed "${game[@]}" >/dev/null
timed "${floor[@]}" >/dev/null
for ((i = 0; i < runs; ++i)); do
  if ((i % 2 == 0)); then
    a=$(timed "${game[@]}"); b=$(timed "${floor[@]}")
  else
    b=$(timed "${floor[@]}"); a=$(timed "${game[@]}")
  fi
  echo "$a $b"
done >"$folder/pairs"
# The median, least and most of one column, and of the ratio of two.
spread() { sort -g | awk '{ v[NR] = $1 } END { printf "%s (%s–%s)", v[int((NR + 1) / 2)], v[1], v[NR] }'; }
ratio() { awk -v a="$1" -v b="$2" '{ printf "%.3f\n", $a / $b }' "$folder/pairs" | spread; }
echo "| wall, ms | $(awk '{ print $1 }' "$folder/pairs" | spread) | $(awk '{ print $3 }' "$folder/pairs" | spread) | $(ratio 1 3) |"
echo "| peak memory, KiB | $(awk '{ print $2 }' "$folder/pairs" | spread) | $(awk '{ print $4 }' "$folder/pairs" | spread) | $(ratio 2 4) |"
