#!/usr/bin/env bash
# Builds the game and starts it. Without a display it runs headless.
# Arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh default >/dev/null
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  case " ${args[*]:-} " in *" --headless "*) ;; *) args+=(--headless) ;; esac
fi
exec ./build/app/vantor-dash "${args[@]}"
