#!/usr/bin/env bash
# Takes the README's screenshots: headless scripted runs of the app (scripts/screens/*.script) that
# visit every page, check what each shows and save one small picture of it. Every run starts from
# empty data and game folders. The pictures replace those in OUTPUT_DIR only when every run
# passed; pngquant, where installed, shrinks them to a palette of colours.
# Usage: screenshots.sh APP OUTPUT_DIR [RUN...]   (runs default to all of them)
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
scripts="$here/screens"
app="$(realpath "$1")"
out="$2"
shift 2
scale=0.28

# name | script | app arguments (on top of the common ones) | the one error the run must log
runs=(
  "ads|ads.script|--ads-fill always|"
  "rewarded|rewarded.script|--ads-fill always|"
  "menu|menu.script|--ads-fill never|"
  "search|search.script|--ads-fill never|"
  "favourites|favourites.script|--ads-fill never|"
  "start-failure|start-failure.script|--scene start-failure --ads-fill never|"
  "failure|failure.script|--ads-fill always|cannot create directories: Not a directory"
  "gallery|gallery.script|--scene gallery|"
  "sample|sample.script|--scene sample|"
)

selected=("$@")
is_selected() {
  [ ${#selected[@]} -eq 0 ] && return 0
  local name
  for name in "${selected[@]}"; do
    [ "$name" = "$1" ] && return 0
  done
  return 1
}

for name in "${selected[@]}"; do
  known=false
  for run in "${runs[@]}"; do
    [ "${run%%|*}" = "$name" ] && known=true
  done
  if [ "$known" = false ]; then
    echo "no run named '$name'" >&2
    exit 2
  fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/screens"

# Passes when the run ended as it must: cleanly, or, for a run that provokes a failure, with exit
# code 1, that failure as the only logged error and every step of its script played.
check_run() {
  local status="$1" log="$2" script="$3" expected_error="$4"
  if [ -z "$expected_error" ]; then
    [ "$status" -eq 0 ] && return 0
    tail -5 "$log"
    return 1
  fi
  if grep -q "^$script:[0-9]*:" "$log"; then
    grep "^$script:[0-9]*:" "$log"
    return 1
  fi
  if [ "$status" -ne 1 ] || ! grep -q "^error: the run logged 1 error:" "$log" ||
     ! grep -q "^  \[error\] .*$expected_error" "$log"; then
    echo "expected the run to log exactly the error '$expected_error':"
    tail -5 "$log"
    return 1
  fi
  return 0
}

status=0
for run in "${runs[@]}"; do
  IFS='|' read -r name script arguments expected_error <<<"$run"
  is_selected "$name" || continue
  folder="$work/$name"
  mkdir -p "$folder/data" "$folder/game"
  if [ -n "$expected_error" ]; then
    # A plain file where the add-on files' folder belongs: preparing any add-on fails.
    touch "$folder/data/addons"
  fi
  # shellcheck disable=SC2086 # the arguments are split on purpose
  (cd "$work/screens" && "$app" --headless --render-scale "$scale" --language en \
     --catalogue-seed 8 --data-dir "$folder/data" --game-dir "$folder/game" \
     --open-with /bin/true $arguments --script "$scripts/$script" >"$folder/log" 2>&1)
  if check_run "$?" "$folder/log" "$scripts/$script" "$expected_error"; then
    echo "passed: $name"
  else
    echo "FAILED: $name (see the lines above)"
    status=1
  fi
done
if [ $status -ne 0 ]; then
  echo "no screenshot replaced"
  exit $status
fi

if command -v pngquant >/dev/null; then
  for picture in "$work/screens"/*.png; do
    pngquant --quality 60-90 --speed 1 --strip --force --output "$picture" "$picture" ||
      { echo "pngquant failed on $picture"; exit 1; }
  done
else
  echo "pngquant is not installed: the pictures keep all their colours"
fi
mkdir -p "$out"
cp "$work/screens"/*.png "$out"/
echo "$(ls "$work/screens" | wc -l) screenshots in $out"
