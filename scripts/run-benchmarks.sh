#!/usr/bin/env bash
# Runs every benchmark built in the given build folder and prints their figures.
set -euo pipefail
build="${1:-build/release}"
shopt -s nullglob
for bench in "$build"/*_bench; do
  echo "== $(basename "$bench")"
  "$bench"
done
