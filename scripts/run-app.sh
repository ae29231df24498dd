#!/usr/bin/env bash
# Starts the app in a window, or explains how to run it without a display.
set -euo pipefail
binary="$1"
shift
for argument in "$@"; do
  if [ "$argument" = "--headless" ]; then
    exec "$binary" "$@"
  fi
done
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'MSG'
No display found, so no window can be opened.
  Run under a virtual display:  xvfb-run -s "-screen 0 1280x1024x24" make run
  Or headless:                  make run RUN_ARGS="--headless --frames 240 --screenshot out/shot.png"
MSG
  exit 1
fi
exec "$binary" "$@"
