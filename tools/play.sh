#!/usr/bin/env bash
# Builds the game and starts it, with the game's own options: --text plays
# in the terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
# By its full path, which the game names when it cannot open its window, so
# that the command it names works from the caller's own folder too.
exec "$PWD/build/game/morketta" "$@"
