#!/usr/bin/env bash
# Builds the game and starts it, with the game's own options: --text plays
# in the terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
exec build/game/morketta "$@"
