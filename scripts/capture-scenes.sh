#!/usr/bin/env bash
# Takes headless screenshots of every scene (the list scrolled too) at several render scales, for
# comparing the look of two builds with compare_screens (tools/compare). A run that fails or logs
# an error or exception is reported, and the script then exits 1.
# Usage: capture-scenes.sh APP OUTPUT_DIR [SCALE...]   (scales default to 0.5 1.0 2.0)
set -uo pipefail
app="$(realpath "$1")"
out="$2"
shift 2
scales=("$@")
if [ ${#scales[@]} -eq 0 ]; then
  scales=(0.5 1.0 2.0)
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
out="$(cd "$out" && pwd)"

write_script() {
  local file="$1"
  shift
  : >"$file"
  for step in "$@"; do
    echo "$step" >>"$file"
  done
}

status=0
for scale in "${scales[@]}"; do
  p="$out/s$scale"
  write_script "$work/app.script" \
    "wait frames 20" "screenshot $p-app-consent.png" \
    "tap */ConsentPage/SafeZone/Frame/AcceptButton" "wait frames 20" \
    "screenshot $p-app-start.png" "wait seconds 8" "expect page AddonsListPage" \
    "wait seconds 2" "screenshot $p-app-list.png" \
    "drag 540 1500 540 700 0.2" "wait frames 6" "screenshot $p-app-list-moving.png" \
    "wait seconds 2" "screenshot $p-app-list-scrolled.png" \
    "drag 540 1600 540 300 0.1" "wait seconds 2" "screenshot $p-app-list-further.png" \
    "quit"
  write_script "$work/failure.script" \
    "wait visible */ConsentPage/SafeZone/Frame/AcceptButton" \
    "tap */ConsentPage/SafeZone/Frame/AcceptButton" "wait seconds 3" "screenshot $p-start-failure.png" "quit"
  write_script "$work/demo.script" \
    "wait frames 30" "screenshot $p-demo.png" "quit"
  write_script "$work/gallery.script" \
    "wait frames 30" "screenshot $p-gallery.png" "quit"
  write_script "$work/sample.script" \
    "wait frames 30" "screenshot $p-sample-title.png" "tap Menu/Start" "hold right" \
    "wait frames 90" "release right" "screenshot $p-sample-level.png" "quit"
  for run in app:app start-failure:failure demo:demo gallery:gallery sample:sample; do
    scene="${run%%:*}"
    script="${run##*:}"
    rm -rf "$work/data"
    if ! (cd "$work" && "$app" --headless --render-scale "$scale" --scene "$scene" \
          --data-dir "$work/data" --language en --ads-fill never --script "$work/$script.script" \
          >"$work/log" 2>&1); then
      echo "FAILED: $scene at scale $scale"
      tail -5 "$work/log"
      status=1
    elif grep -E "\[(error|exception)\]" "$work/log"; then
      echo "ERRORS LOGGED: $scene at scale $scale"
      status=1
    fi
  done
done
exit $status
