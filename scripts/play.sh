#!/usr/bin/env bash
# Builds the game and starts it. Without a display it runs headless.
# Arguments go to the game (see --help), except:
#   --serve         first starts a duel server on 127.0.0.1:7777 in the background (its data in
#                   the server's default folder, see build/server/vd-server --help), connects the
#                   game to it, and stops the server when the game ends
#   --server H:P    (a game option) joins the duel server at H:P
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh default >/dev/null
serve=0
args=()
for a in "$@"; do
  if [ "$a" = "--serve" ]; then serve=1; else args+=("$a"); fi
done
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  case " ${args[*]:-} " in *" --headless "*) ;; *) args+=(--headless) ;; esac
fi
if [ "$serve" -eq 0 ]; then
  exec ./build/app/vantor-dash "${args[@]}"
fi

scratch="$(mktemp -d)"
./build/server/vd-server --listen 127.0.0.1:7777 --port-file "$scratch/port" &
server=$!
stop_server() {
  kill -TERM "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$scratch"
}
trap stop_server EXIT
for _ in $(seq 100); do
  [ -s "$scratch/port" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "play.sh: the duel server did not start (is 127.0.0.1:7777 taken?)" >&2
    exit 1
  fi
  sleep 0.1
done
[ -s "$scratch/port" ] || { echo "play.sh: the duel server did not start within 10 s" >&2; exit 1; }
./build/app/vantor-dash --server 127.0.0.1:7777 "${args[@]}"
