#!/usr/bin/env bash
# A remote list that changes on the server while the app runs, taken in by a pull on the list. The
# bucket is built from a copy of the assets that lists three add-ons; once the script has shown
# them (its first screenshot), the copy's catalogue loses one and gains two and the bucket is
# rebuilt, and the script then pulls the list down and finds the new records' cards.
# Usage: run-pull.sh BUILD_BUCKET ASSETS FOLDER BUCKET_FOLDER BUCKET_URL SCRIPT APP [ARGUMENTS...]
set -euo pipefail
builder="$1"
assets="$2"
folder="$3"
bucket="$4"
url="$5"
script="$6"
shift 6

# The catalogue of the copy with only the add-ons named.
keep() {
    python3 - "$folder/assets/catalogue.json" "$@" <<'PY'
import json, sys
path, ids = sys.argv[1], sys.argv[2:]
with open(path, encoding="utf-8") as file:
    catalogue = json.load(file)
catalogue["addons"] = [a for a in catalogue["addons"] if a["id"] in ids]
with open(path, "w", encoding="utf-8") as file:
    json.dump(catalogue, file, ensure_ascii=False, indent=2)
PY
}

rm -rf "$folder" "$bucket"
mkdir -p "$folder/screens"
cp -r "$assets" "$folder/assets"
cp "$folder/assets/catalogue.json" "$folder/catalogue.json"
keep ocean-depths sky-castle dino-world
"$builder" "$folder/assets" "$bucket" >/dev/null

cd "$folder"
"$@" --remote "$url" --data-dir "$folder/data" --script "$script" &
app=$!
for _ in $(seq 600); do
    [ -f "$folder/screens/pull-before.png" ] && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
if [ -f "$folder/screens/pull-before.png" ]; then
    # HTTP times have whole seconds: the rebuilt list must come in a later one.
    sleep 1.1
    cp "$folder/catalogue.json" "$folder/assets/catalogue.json"
    keep ocean-depths sky-castle dragon-riders pocket-pets
    "$builder" "$folder/assets" "$bucket" >/dev/null
    touch "$folder/bucket-rebuilt"
fi
wait "$app"
