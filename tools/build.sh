#!/usr/bin/env bash
# Configures and builds the game folder build/game, after installing what is
# missing; with --tests also the tests and the benchmarks, and what they need.
set -euo pipefail
cd "$(dirname "$0")/.."
testing=OFF
[ "${1:-}" = --tests ] && testing=ON
bash tools/deps.sh ${1:+"$1"}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$testing
cmake --build build
