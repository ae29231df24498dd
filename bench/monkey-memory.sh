#!/usr/bin/env bash
# Resident memory of a long headless monkey run of the app, sampled every half second: the figures
# once a tenth, half and all of the run have passed. Past the first tenth (start-up, the first
# pictures decoded, caches filling) it must stay flat: a steady climb is a leak or an unbounded
# cache.
# Usage: bench/monkey-memory.sh [BUILD_FOLDER] [FRAMES]
set -euo pipefail
build="${1:-build/release}"
frames="${2:-30000}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

"$build/addon_catalogue" --headless --render-scale 0.1 --monkey 7 --frames "$frames" \
  --data-dir "$data" 2>"$data/log" &
pid=$!
started=$(date +%s.%N)
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
  [[ -n "$rss" ]] && echo "$(awk -v s="$started" -v n="$(date +%s.%N)" 'BEGIN { print n - s }') $rss" \
    >>"$data/samples"
  sleep 0.5
done
wait "$pid" || { echo "the run failed:"; cat "$data/log"; exit 1; }
grep -o 'monkey: .*' "$data/log" || true
awk -v f="$frames" '
  { at[NR] = $1; rss[NR] = $2 }
  END {
    if (NR == 0) { print "no samples"; exit 1 }
    tenth = 1; half = 1
    for (i = 1; i <= NR; i++) {
      if (at[i] <= at[NR] * 0.1) tenth = i
      if (at[i] <= at[NR] * 0.5) half = i
    }
    growth = (rss[NR] - rss[tenth]) * 100 / rss[tenth]
    printf "resident memory over %d frames (%.0f s): %.1f MiB at a tenth, %.1f MiB at half, %.1f MiB at the end (%+.1f%% after the first tenth)\n",
           f, at[NR], rss[tenth] / 1024, rss[half] / 1024, rss[NR] / 1024, growth
  }' "$data/samples"
