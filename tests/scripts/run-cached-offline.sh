#!/bin/sh
# Two runs of the remote catalogue on one, first emptied, data folder: the first online, the
# second with a bucket nobody serves (the discard port), so that only the cache can show anything.
#   run-cached-offline.sh APP BUCKET-URL FOLDER ONLINE.script OFFLINE.script
set -eu
app=$1
bucket=$2
folder=$3
online=$4
offline=$5

rm -rf "$folder"
mkdir -p "$folder"
cd "$folder"
"$app" --headless --render-scale 0.25 --language en --catalogue-seed 8 --ads-fill never \
    --remote "$bucket" --data-dir "$folder/data" --script "$online"
"$app" --headless --render-scale 0.25 --language en --catalogue-seed 8 --ads-fill never \
    --remote http://127.0.0.1:9/bucket --data-dir "$folder/data" --script "$offline"
