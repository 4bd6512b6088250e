#!/usr/bin/env bash
# Installs the Debian packages that are missing, and does nothing when they
# are all there: those that building and playing need, and with --tests also
# those that only the tests need, with --web those of the browser version.
# Recommended packages are left out; nothing here needs them.
set -euo pipefail

# Building and playing: the game's own voice speaks through Qt's speech
# library (whose CMake package wants the QML headers) and speech-dispatcher,
# in espeak-ng's Japanese voice; gettext compiles the translations.
game_packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-qpa-plugins libxkbcommon-dev
  libpng-dev fonts-ipafont-gothic qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
  speech-dispatcher speech-dispatcher-espeak-ng espeak-ng gettext)
# Only the tests: the licence checker, the validators of the installed menu
# entry and metadata, an X display for a real start of the game with xdotool
# to click in it and xwininfo to measure its window, accessibility switched on
# headless, a real screen reader with a window manager, clang and its
# sanitizer runtime for the fuzzer, valgrind, and a real terminal for the
# terminal's play.
test_packages=(reuse desktop-file-utils appstream xvfb xdotool x11-utils qt6-base-private-dev openbox at-spi2-core
  python3-pyatspi orca clang-14 libclang-rt-14-dev valgrind tmux)

# The browser version: the compiler to WebAssembly and the font cutter. Its
# tests drive Chromium with npm's packages; npm comes with NodeSource's node,
# which Debian's npm package would replace, so that is asked for only where
# no npm is on PATH.
web_packages=(emscripten fonttools)
web_test_packages=(chromium)

packages=("${game_packages[@]}")
[ "${1:-}" = --tests ] && packages+=("${test_packages[@]}")
[ "${1:-}" = --tests ] && packages+=("${web_packages[@]}" "${web_test_packages[@]}")
[ "${1:-}" = --tests ] && ! command -v npm >/dev/null && packages+=(npm)
[ "${1:-}" = --web ] && packages+=("${web_packages[@]}")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# Waits for another package manager that holds the lock instead of failing.
install=(apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them as root, then run this again:" >&2
  echo "  apt-get update && ${install[*]}" >&2
  exit 1
fi
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"
