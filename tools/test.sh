#!/usr/bin/env bash
# Builds the game and its tests and runs them headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh --tests
bash tools/build.sh
ctest --test-dir build --output-on-failure
