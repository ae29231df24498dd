#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it as a user would get it: lintian finds
# no error, the package holds exactly what `cmake --install` installs, and the program unpacked
# into a fresh root, far from any source tree, plays an add-on's road on its own assets, writing
# nothing outside its data folder; without its assets it fails rather than borrow the source's.
# Usage: [CPACK=cpack] check-package.sh BUILD_DIR RECORDING_OPENER ROAD_SCRIPT
set -euo pipefail
build="$1"
recorder="$2"
script="$3"

# Outside the source tree, so that nothing there can stand in for the package's own files.
work=$(mktemp -d "${TMPDIR:-/tmp}/addon-catalogue-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"${CPACK:-cpack}" -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" ||
  { cat "$work/cpack.log"; fail "cpack could not build the package"; }
debs=("$work"/cpack/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb="${debs[0]}"
echo "built $(basename "$deb"), $(stat -c %s "$deb") bytes"

# Errors fail; the README lists the warnings that are accepted.
lintian_status=0
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v "root privileges" "$work/lintian.log" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
case "$depends" in
  *libsdl2-2.0-0*libc6* | *libc6*libsdl2-2.0-0*) ;;
  *) fail "the dependencies are not the program's libraries: $depends" ;;
esac

# Exactly the installed files, no more and no fewer.
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/stage" && find . ! -type d | sed 's|^\./||' | sort) >"$work/installed.txt"
dpkg-deb -c "$deb" | grep -v '^d' | awk '{print $6}' | sed 's|^\./||' | sort >"$work/packaged.txt"
diff -u "$work/installed.txt" "$work/packaged.txt" ||
  fail "the package does not hold exactly what an install puts (- installed only, + packaged only)"

root="$work/root"
dpkg-deb -x "$deb" "$root"
program="$root/usr/bin/addon_catalogue"
version=$(dpkg-deb -f "$deb" Version)
[ "$("$program" --version)" = "addon_catalogue $version" ] ||
  fail "--version prints '$("$program" --version)', the package is $version"
grep -qxF 'Exec="/usr/bin/addon_catalogue"' "$root/usr/share/applications/addon-catalogue.desktop" ||
  fail "the desktop entry does not start /usr/bin/addon_catalogue"
zcat "$root/usr/share/man/man6/addon_catalogue.6.gz" | grep -q '^\\fB\\-\\-version\\fR$' ||
  fail "the manual page does not list --version"

# The road, with a home, a temporary folder and a game folder of its own; screenshots the script
# takes land in the working folder, which is the data folder. Only the stand-in for the desktop's
# open-with program writes beside itself, its record of the hand-over; a temporary file may come
# and go (the thread sanitizer's runtime makes one), but none may stay.
mkdir -p "$work/home" "$work/tmp" "$work/game" "$work/opener" "$work/data"
ln -s "$recorder" "$work/opener/record-opener"
snapshot() {
  (cd "$work" && find root home tmp game opener -printf '%p %y %s %m %T@\n' |
    grep -Ev '^(opener(/record-opener.arguments)?|tmp) ' | sort)
}
snapshot >"$work/before.txt"
(cd "$work/data" && env -u XDG_DATA_HOME -u CATALOGUE_ASSETS_DIR HOME="$work/home" TMPDIR="$work/tmp" \
  "$program" --headless --render-scale 0.25 --language en --catalogue-seed 8 --ads-fill always \
  --data-dir "$work/data" --game-dir "$work/game" --open-with "$work/opener/record-opener" \
  --script "$script") || fail "the road through the unpacked program failed"
snapshot >"$work/after.txt"
diff -u "$work/before.txt" "$work/after.txt" || fail "the run wrote outside its data folder"
[ -f "$work/opener/record-opener.arguments" ] || fail "the add-on was never handed to the game"
[ -f "$work/data/addons/sky-castle.mcaddon" ] || fail "the add-on file was not prepared"

# Without its assets the unpacked program fails; a source tree's assets never stand in.
mv "$root/usr/share/addon-catalogue/assets" "$work/assets-away"
if (cd "$work" && env -u CATALOGUE_ASSETS_DIR HOME="$work/home" "$program" --headless --frames 5 \
  --data-dir "$work/bare-data" >"$work/bare.log" 2>&1); then
  fail "the program ran without its installed assets"
fi
grep -qF "$root/usr/share/addon-catalogue/assets" "$work/bare.log" ||
  { cat "$work/bare.log"; fail "the failure does not name the installed assets folder"; }
echo "the package is complete and its program runs on its own assets"
