#!/usr/bin/env bash
# Installs the build under a fresh prefix (with a space and a dollar sign, which the desktop entry
# must quote) and checks what a desktop needs to list the app: a valid desktop entry whose Exec
# names the installed program, and the icon in every hicolor size, each a PNG of that size.
# Usage: check-install.sh BUILD_DIR WORK_DIR
set -euo pipefail
build="$1"
work="$2"
prefix="$work/pre fix\$1"
rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$prefix" >/dev/null

entry="$prefix/share/applications/addon-catalogue.desktop"
desktop-file-validate "$entry"
grep -qx 'Icon=addon-catalogue' "$entry" || { echo "the entry does not name the icon"; exit 1; }
expected="Exec=\"$work/pre fix\\\\\$1/bin/addon_catalogue\""
grep -qxF "$expected" "$entry" || {
  echo "expected $expected, found $(grep '^Exec=' "$entry")"
  exit 1
}
[ -x "$prefix/bin/addon_catalogue" ] || { echo "the program is not installed"; exit 1; }

for size in 16 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/addon-catalogue.png"
  [ -f "$icon" ] || { echo "missing $icon"; exit 1; }
  # A PNG's header: the signature, then the IHDR chunk with width and height, big-endian.
  signature=$(od -An -tx1 -N8 "$icon" | tr -d ' \n')
  [ "$signature" = "89504e470d0a1a0a" ] || { echo "$icon is not a PNG"; exit 1; }
  width=$((16#$(od -An -tx1 -j16 -N4 "$icon" | tr -d ' \n')))
  height=$((16#$(od -An -tx1 -j20 -N4 "$icon" | tr -d ' \n')))
  if [ "$width" != "$size" ] || [ "$height" != "$size" ]; then
    echo "$icon is ${width}x${height}, not ${size}x${size}"
    exit 1
  fi
done
rm -rf "$work"
echo "installed entry and icons are complete"
