#!/usr/bin/env bash
# Validates the AppStream metadata offline and checks that every screenshot it names is one of
# the README's screens.
# Usage: check-metainfo.sh METAINFO SCREENS_DIR
set -euo pipefail
metainfo="$1"
screens="$2"
appstreamcli validate --no-net --explain "$metainfo"
count=0
while read -r image; do
  [ -f "$screens/$(basename "$image")" ] || { echo "no screen $(basename "$image") in $screens"; exit 1; }
  count=$((count + 1))
done < <(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's|<image>\(.*\)</image>|\1|')
[ "$count" -gt 0 ] || { echo "the metadata shows no screenshot"; exit 1; }
echo "$count screenshots, each one of the README's screens"
