#!/usr/bin/env bash
# Peak resident memory of a headless scripted run of the catalogue list whose first card's packaged
# preview is a hostile picture: a PNG of a few hundred bytes that is a thin strip (1x16000, within
# the decoder's bounds, cover-fitted to the card's frame at millions of pixels tall), too tall
# (1x20000, 1x100000, refused) or too wide (20000x1). Each must stay far below a gigabyte.
# Usage: bench/picture-memory.sh [BUILD_FOLDER]
set -euo pipefail
build="${1:-build/release}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat >"$work/list.script" <<'SCRIPT'
wait frames 10
tap */ConsentPage/SafeZone/Frame/AcceptButton
wait visible */AddonsListPage/SafeZone/AddonsList/Content/AddonsListCard/Name 10
wait frames 120
SCRIPT
for size in 1x16000 1x20000 1x100000 20000x1; do
  rm -rf "$work/assets" "$work/data"
  cp -r assets "$work/assets"
  mkdir "$work/data"
  python3 - "${size%x*}" "${size#*x}" "$work/assets/pictures/sky-castle/preview.jpg" <<'PY'
import struct, sys, zlib
width, height, path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
rows = b"".join(b"\x00" + b"\x80\x40\x20\xff" * width for _ in range(height))
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
open(path, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                       chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
PY
  bytes=$(stat -c %s "$work/assets/pictures/sky-castle/preview.jpg")
  # A refused picture logs an error, which makes the run exit with 1.
  CATALOGUE_ASSETS_DIR="$work/assets" /usr/bin/time -f "%M %e" -o "$work/time" \
    "$build/addon_catalogue" --headless --script "$work/list.script" --ads-fill never \
    --catalogue-seed 8 --data-dir "$work/data" >"$work/log" 2>&1 || true
  read -r kilobytes seconds < <(tail -n 1 "$work/time")
  refused=$(grep -c "has a side longer than the limit" "$work/log" || true)
  printf '%-9s %4d bytes: peak resident %6.1f MiB, %5.2f s%s\n' "$size" "$bytes" \
    "$(awk -v k="$kilobytes" 'BEGIN { print k / 1024 }')" "$seconds" \
    "$([[ "$refused" -gt 0 ]] && echo ", refused (placeholder shown)" || echo ", shown")"
done
