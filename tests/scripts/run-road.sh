#!/bin/sh
# Plays one scripted road through the real app, headless, with every ad filling, the recording
# stand-in as the open-with program and a game folder of its own, then checks that the program received exactly
# one argument: the prepared add-on file. Further arguments go to the app.
#   run-road.sh APP RECORDER SCRIPT FOLDER FILE-KEY [APP-ARGUMENTS…]
set -eu
app=$1
recorder=$2
script=$3
folder=$4
key=$5
shift 5

rm -rf "$folder"
mkdir -p "$folder/game"
ln -s "$recorder" "$folder/record-opener"
cd "$folder"
"$app" --headless --render-scale 0.25 --language en --catalogue-seed 8 --ads-fill always \
    --data-dir "$folder/data" --game-dir "$folder/game" --open-with "$folder/record-opener" \
    --script "$script" "$@"

record="$folder/record-opener.arguments"
if [ ! -f "$record" ]; then
    echo "the open-with program never ran" >&2
    exit 1
fi
expected=$(realpath "$folder/data/$key")
count=$(tail -n +2 "$record" | tr -cd '\000' | wc -c)
received=$(tail -n +2 "$record" | tr '\000' '\n')
if [ "$count" -ne 1 ] || [ "$received" != "$expected" ]; then
    echo "expected the one argument '$expected', the program received $count:" >&2
    printf '%s\n' "$received" >&2
    exit 1
fi
echo "the open-with program received '$received'"
