#!/usr/bin/env bash
# Random play at length: the story model and the real window, headless.
#   bash tools/soak.sh [model events] [window events] [seed]
# Defaults: a million model events and a hundred thousand window events, on a
# fresh seed that each run prints; give the seed to repeat a run.
set -euo pipefail
cd "$(dirname "$0")/.."
model_events=${1:-1000000}
window_events=${2:-100000}
bash tools/build.sh --tests >/dev/null
# ctest repeats one fixed seed; a soak draws a new one unless it is given.
seed=${3:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
env SOAK_SEED="$seed" SOAK_EVENTS="$model_events" build/tests/tst_model_soak
env SOAK_SEED="$seed" SOAK_EVENTS="$window_events" QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=3600000 \
    build/tests/tst_window_soak -maxwarnings 0
