#!/usr/bin/env bash
# Installs the Debian packages that are missing, and does nothing when they
# are all there: those that building and playing need, with --package also
# those that building the Debian package needs, with --tests those that the
# tests need too, and with --web those of the browser version. Recommended
# packages are left out; nothing here needs them.
set -euo pipefail
cd "$(dirname "$0")/.."

# The packages named in the given fields of debian/control, the one list of
# what the game builds with and runs with; versions and substitutions aside.
control_packages() {
  awk -v fields=" $* " '
    /^[^ \t]/ { name = $0; sub(/:.*/, "", name); keep = index(fields, " " name " ") > 0; sub(/^[^:]*:/, "") }
    keep' debian/control |
    tr ',' '\n' | sed -e 's/[[(<].*//' -e 's/[[:space:]]//g' | grep -v -e '^$' -e '^\$' -e '^debhelper-compat$'
}

# Building and playing: the compiler, which Debian leaves out of its build
# dependencies, and everything the package builds with, depends on and
# recommends (the game's own voice: speech-dispatcher in espeak-ng's Japanese
# voice, through Qt's speech plugin).
mapfile -t game_packages < <(echo g++; control_packages Build-Depends Depends Recommends)
# Building the Debian package.
package_packages=(build-essential debhelper)
# Only the tests: the licence checker, the validators of the installed menu
# entry and metadata, an X display for a real start of the game with xdotool
# to click in it and xwininfo to measure its window, accessibility switched on
# headless, a real screen reader with a window manager, clang and its
# sanitizer runtime for the fuzzer, valgrind, a real terminal for the
# terminal's play, and the Debian package with its checker.
test_packages=(reuse desktop-file-utils appstream xvfb xdotool x11-utils qt6-base-private-dev openbox at-spi2-core
  python3-pyatspi orca clang-14 libclang-rt-14-dev valgrind tmux "${package_packages[@]}" lintian)

# The browser version: the compiler to WebAssembly, the bundler of the page's
# modules and the font cutter. Its tests drive Chromium and Firefox ESR with
# npm's packages; npm comes with NodeSource's node, which Debian's npm package
# would replace, so that is asked for only where no npm is on PATH.
web_packages=(emscripten esbuild fonttools)
web_test_packages=(chromium firefox-esr)

packages=("${game_packages[@]}")
case "${1:-}" in
  --package) packages+=("${package_packages[@]}") ;;
  --tests)
    packages+=("${test_packages[@]}" "${web_packages[@]}" "${web_test_packages[@]}")
    command -v npm >/dev/null || packages+=(npm)
    ;;
  --web) packages+=("${web_packages[@]}") ;;
esac

# One question to dpkg for all of them; it fails when it knows one not at all.
status=$(dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' "${packages[@]}" 2>/dev/null || true)
installed=" $(sed -n 's/^.i //p' <<<"$status" | tr '\n' ' ') "
missing=()
for package in "${packages[@]}"; do
  [[ "$installed" == *" $package "* ]] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# sudo asks for a password at the controlling terminal, whatever the
# standard input is.
has_terminal() { (: </dev/tty) 2>/dev/null; }

# Waits for another package manager that holds the lock instead of failing.
install=(apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
# sudo serves where it needs no password, or else where it can ask for one
# at a terminal; a user whom it refuses, or who has no terminal to answer it
# at, is told the same as one without sudo.
elif command -v sudo >/dev/null && { sudo -n true 2>/dev/null || { has_terminal && sudo -v; }; }; then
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
