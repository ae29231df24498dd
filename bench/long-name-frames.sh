#!/usr/bin/env bash
# Time and peak resident memory of 300 headless frames of the catalogue list whose first add-on's
# name is one word of 200 000 letters (a name file of 200 KB, under the 1 MiB text limit).
# Usage: bench/long-name-frames.sh [BUILD_FOLDER]
set -euo pipefail
build="${1:-build/release}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r assets "$work/assets"
mkdir "$work/data"
python3 - "$work/assets/catalogue.json" <<'PY'
import json, sys
path = sys.argv[1]
catalogue = json.load(open(path, encoding="utf-8"))
catalogue["addons"][0]["name"]["English"] = "W" * 200000
json.dump(catalogue, open(path, "w", encoding="utf-8"), ensure_ascii=False)
PY
cat >"$work/list.script" <<'SCRIPT'
wait frames 10
tap */ConsentPage/SafeZone/Frame/AcceptButton
wait visible */AddonsListPage/SafeZone/AddonsList/Content/AddonsListCard/Name 10
wait frames 300
SCRIPT
CATALOGUE_ASSETS_DIR="$work/assets" /usr/bin/time -f "%M %e" -o "$work/time" \
  "$build/addon_catalogue" --headless --script "$work/list.script" --ads-fill never \
  --catalogue-seed 8 --data-dir "$work/data" >"$work/log" 2>&1 ||
  { echo "the run failed:"; cat "$work/log"; exit 1; }
read -r kilobytes seconds < <(tail -n 1 "$work/time")
printf 'list with a 200 000-letter name, 300 frames after it shows: %.2f s, peak resident %.1f MiB\n' \
  "$seconds" "$(awk -v k="$kilobytes" 'BEGIN { print k / 1024 }')"
