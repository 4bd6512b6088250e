#!/usr/bin/env bash
# The game in a web browser. Installs what is missing, builds the static
# folder build/web and serves it on this machine only:
#   bash tools/web.sh [--build] [--port N]
# --build stops once the folder is built; otherwise it is served at
# http://127.0.0.1:8000/ (or the port given) until Ctrl+C. The folder can be
# put as it is on any static web host.
set -euo pipefail
cd "$(dirname "$0")/.."
serve=true
port=8000
while [ $# -gt 0 ]; do
  case "$1" in
    --build) serve=false ;;
    --port) port="${2:-}"; shift ;;
    --port=*) port="${1#--port=}" ;;
    -h | --help) sed -n '2,7s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) echo "tools/web.sh: unknown option '$1' (try --help)" >&2; exit 2 ;;
  esac
  shift
done
if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
  echo "tools/web.sh: --port takes a number from 1 to 65535" >&2
  exit 2
fi
bash tools/build.sh --web
echo "The browser version is in build/web."
"$serve" || exit 0
exec node tools/web_server.mjs build/web "$port"
