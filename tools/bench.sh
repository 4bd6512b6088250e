#!/usr/bin/env bash
# Builds the game and prints how long what a player waits for takes, and how
# much memory the program needs, each beside its floor. Quote medians; pass
# numbers of runs to change the defaults (21 processes, 201 actions).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh --tests >/dev/null
export QT_QPA_PLATFORM=offscreen
processes=${1:-21}
actions=${2:-201}
# On one processor, where there is a way to ask for it: moving between
# processors and waking helper threads only add noise to both sides.
pin=()
command -v taskset >/dev/null && pin=(taskset -c "$(($(nproc) - 1))")
"${pin[@]}" build/bench/bench_startup build/bench/bench_game_first_frame build/bench/bench_floor_first_frame \
  build/game "$processes"
echo
"${pin[@]}" build/bench/bench_actions build/game/vorn "$actions" 2>/dev/null
