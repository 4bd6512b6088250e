#!/usr/bin/env bash
# Builds the game and its tests and runs them headless, then the robustness
# checks: the suite again under the sanitizers, a short fuzz of the save file's
# reader and one whole play under valgrind. Longer runs: tools/fuzz.sh and
# tools/soak.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh --tests
# Four at a time: most of the long tests wait on a browser, a terminal or the
# credits' real five seconds rather than on the processor.
ctest --test-dir build --output-on-failure --parallel 4
bash tools/sanitize.sh
bash tools/fuzz.sh 20
bash tools/memcheck.sh
