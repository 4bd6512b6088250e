#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize and runs the whole suite there.
# Any error or leak fails the run; nothing is suppressed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh --tests
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize
