#!/usr/bin/env bash
# A remote add-on whose object changes on the server between runs of the app on the same data
# folder. The bucket is built from a copy of the assets into a folder under the test server's root;
# the first script prepares the first card's add-on file (an hour-old version), then that file is
# replaced by other content with the time of now and the bucket rebuilt. The app starts from the
# list it keeps and fetches the new one for the next start: the second script still finds the card
# "Downloaded", the third one "Update available".
# Usage: run-update.sh BUILD_BUCKET ASSETS FOLDER BUCKET_FOLDER BUCKET_URL FIRST.script
#                      SECOND.script THIRD.script APP [APP ARGUMENTS...]
set -euo pipefail
builder="$1"
assets="$2"
folder="$3"
bucket="$4"
url="$5"
first="$6"
second="$7"
third="$8"
shift 8
changed=addons/ocean-depths.mcaddon

rm -rf "$folder" "$bucket"
mkdir -p "$folder"
cp -r "$assets" "$folder/assets"
touch -d "@$(($(date +%s) - 3600))" "$folder/assets/$changed"
"$builder" "$folder/assets" "$bucket" >/dev/null
cd "$folder"
"$@" --remote "$url" --data-dir "$folder/data" --script "$first"
if [ ! -f "$folder/data/cache/$changed" ]; then
    echo "the first run left no copy of $changed" >&2
    exit 1
fi

# HTTP times have whole seconds: the rebuilt list must come in a later one than the first.
sleep 1.1
cp "$folder/assets/addons/sky-castle.mcaddon" "$folder/assets/$changed"
touch "$folder/assets/$changed"
"$builder" "$folder/assets" "$bucket" >/dev/null
# The new list comes in the background; a run on a busy machine may end before it has.
for attempt in 1 2 3; do
    "$@" --remote "$url" --data-dir "$folder/data" --script "$second"
    cmp -s "$bucket/objectsList.txt" "$folder/data/cache/objectsList.txt" && break
    if [ "$attempt" -eq 3 ]; then
        echo "no second run kept the rebuilt list" >&2
        exit 1
    fi
done
"$@" --remote "$url" --data-dir "$folder/data" --script "$third"
