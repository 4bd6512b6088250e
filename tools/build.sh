#!/usr/bin/env bash
# Builds the game folder build/game, after installing what is missing; with
# --tests also the tests and the benchmarks, and what they need. It configures
# only a build that is not configured yet or not as asked (Ninja itself
# configures again when a CMake file changes), and says nothing when all is
# built.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh ${1:+"$1"}

cached() { sed -n "s/^$1:[A-Z]*=//p" build/CMakeCache.txt 2>/dev/null || true; }
# A build with the tests serves for playing too; only --tests adds them.
testing=$(cached BUILD_TESTING)
target=game
if [ "${1:-}" = --tests ]; then
  testing=ON
  target=all
fi
if [ ! -f build/build.ninja ] || [ "$(cached CMAKE_BUILD_TYPE)" != RelWithDebInfo ] \
    || [ "$(cached BUILD_TESTING)" != "${testing:-OFF}" ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING="${testing:-OFF}"
fi
# A dry run tells, without a word, whether anything is left to build.
if ! ninja -C build -n "$target" | grep -qx 'ninja: no work to do.'; then
  cmake --build build --target "$target"
fi
