#!/usr/bin/env bash
# Processor time the app's window takes under Xvfb, as a share of one core over an interval: once
# the list has settled and nothing happens, and while a script keeps scrolling the list. The
# consent page is answered first in a headless run and no ad fills, so both window runs go
# straight to the list.
# Usage: bench/window-cpu.sh [APP] [SECONDS]   (default build/release/addon_catalogue, 20 s)
set -euo pipefail
app="$(realpath "${1:-build/release/addon_catalogue}")"
seconds="${2:-20}"
settle=15
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

printf 'wait frames 10\ntap */ConsentPage/SafeZone/Frame/AcceptButton\nwait frames 5\nquit\n' \
  >"$work/consent.script"
"$app" --headless --render-scale 0.25 --language en --data-dir "$work/data" \
  --script "$work/consent.script" >"$work/consent.log" 2>&1

# Down and up the list, again and again, for longer than the measurement lasts.
{
  echo "wait seconds $((settle - 3))"
  for _ in $(seq 1 200); do
    echo "drag 540 1500 540 600 0.3"
    echo "drag 540 600 540 1500 0.3"
  done
  echo "quit"
} >"$work/scroll.script"

# Runs the window in a fresh X server; prints the share of a core used from `settle` seconds on.
cat >"$work/measure.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
settle="$1"; seconds="$2"; shift 2
SDL_AUDIODRIVER=dummy "$@" >/dev/null 2>&1 &
pid=$!
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
sleep "$settle"
before=$(ticks)
sleep "$seconds"
after=$(ticks)
kill "$pid"
wait "$pid" 2>/dev/null || true
printf '%.2f' "$(echo "scale=4; ($after - $before) * 100 / $(getconf CLK_TCK) / $seconds" | bc)"
INNER
chmod +x "$work/measure.sh"

run() {
  xvfb-run -a -s "-screen 0 1280x1024x24" "$work/measure.sh" "$settle" "$seconds" \
    "$app" --language en --ads-fill never --data-dir "$work/data" "$@"
}
echo "window at rest:   $(run)% of one core over ${seconds} s"
echo "window scrolling: $(run --script "$work/scroll.script")% of one core over ${seconds} s"
