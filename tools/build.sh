#!/usr/bin/env bash
# Builds the game folder build/game, after installing what is missing; with
# --tests also the tests and the benchmarks, and what they need; with --web
# the browser version build/web instead. It configures only a build that is
# not configured yet or not as asked (Ninja itself configures again when a
# CMake file or a globbed folder changes), and says nothing when all is built.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh ${1:+"$1"}

cached() { sed -n "s/^$1:[A-Z]*=//p" build/CMakeCache.txt 2>/dev/null || true; }
# A build with the tests serves for playing too; only --tests adds them.
testing=$(cached BUILD_TESTING)
target=game
case "${1:-}" in
  --tests)
    testing=ON
    target=all
    ;;
  --web) target=morketta_web ;;
esac
# The browser version is left out of a build configured before its tools
# were installed.
if [ ! -f build/build.ninja ] || [ "$(cached CMAKE_BUILD_TYPE)" != RelWithDebInfo ] \
    || [ "$(cached BUILD_TESTING)" != "${testing:-OFF}" ] \
    || ! ninja -C build -t query "$target" >/dev/null 2>&1; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING="${testing:-OFF}"
fi
# The build files first: Ninja checks the globbed folders at every run, which
# is no work, and runs CMake again only when they or a CMake file changed.
ninja -C build --quiet build.ninja
# A dry run tells, without a word, whether anything is left to build. Given
# the build files by their absolute path, it does not count them among the
# targets, so the glob check, always due, does not pass for work.
if ! ninja -C build -f "$PWD/build/build.ninja" -n "$target" | grep -qx 'ninja: no work to do.'; then
  cmake --build build --target "$target"
fi
