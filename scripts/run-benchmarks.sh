#!/usr/bin/env bash
# Runs every benchmark built in the given build folder and prints their figures, then the window's
# processor share at rest and while scrolling when an X server can be started (xvfb-run).
set -euo pipefail
build="${1:-build/release}"
shopt -s nullglob
for bench in "$build"/*_bench; do
  echo "== $(basename "$bench")"
  "$bench"
done
if command -v xvfb-run >/dev/null && [ -x "$build/addon_catalogue" ]; then
  echo "== window-cpu.sh"
  "$(dirname "$0")/../bench/window-cpu.sh" "$build/addon_catalogue"
fi
if [ -x "$build/addon_catalogue" ]; then
  echo "== monkey-memory.sh"
  "$(dirname "$0")/../bench/monkey-memory.sh" "$build"
fi
