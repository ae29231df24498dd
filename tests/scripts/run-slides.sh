#!/bin/sh
# Plays the page-transition script through the real app, headless, from an empty data folder,
# then has find_gaps check every screenshot it took for the window's background between pages.
#   run-slides.sh APP FIND-GAPS SCRIPT FOLDER
set -eu
app=$1
find_gaps=$2
script=$3
folder=$4

rm -rf "$folder"
mkdir -p "$folder"
cd "$folder"
"$app" --headless --render-scale 0.25 --language en --catalogue-seed 8 --ads-fill never \
    --data-dir "$folder/data" --script "$script"
"$find_gaps" slides/*.png
