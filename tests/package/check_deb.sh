#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks its control fields, its file list, and
# that lintian, desktop-file-validate and appstreamcli find nothing to complain about.
set -uo pipefail
build="$1" version="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  exit 1
}
deb="$work/out/ratoba_${version}_amd64.deb"
[ -f "$deb" ] || { echo "FAIL: no $deb: $(ls "$work/out")" >&2; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = ratoba ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  field Depends | grep -Eq "(^|, )${library//+/\\+} \(>= [^)]+\)" || fail "Depends lacks $library: $(field Depends)"
done

expected="usr/games/ratoba
usr/games/ratoba-sim
usr/share/applications/ratoba.desktop
usr/share/doc/ratoba/changelog.gz
usr/share/doc/ratoba/copyright
usr/share/games/ratoba/ratoba.HLP
usr/share/icons/hicolor/128x128/apps/ratoba.png
usr/share/icons/hicolor/16x16/apps/ratoba.png
usr/share/icons/hicolor/24x24/apps/ratoba.png
usr/share/icons/hicolor/256x256/apps/ratoba.png
usr/share/icons/hicolor/32x32/apps/ratoba.png
usr/share/icons/hicolor/48x48/apps/ratoba.png
usr/share/icons/hicolor/64x64/apps/ratoba.png
usr/share/man/man6/ratoba-sim.6.gz
usr/share/man/man6/ratoba.6.gz
usr/share/metainfo/io.github.ratoba.ratoba.metainfo.xml"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort)
[ "$files" = "$(LC_ALL=C sort <<<"$expected")" ] || fail "file list differs:
$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$files"))"
dpkg-deb -c "$deb" | awk '$2 != "root/root"' | grep . && fail "files not owned by root"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for png in "$root"/usr/share/icons/hicolor/*/apps/ratoba.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  [ "$(identify -format '%wx%h' "$png")" = "$size" ] || fail "$png is not $size"
done
[ "$(env -u DISPLAY "$root/usr/games/ratoba" --version)" = "ratoba $version" ] || fail "the packaged ratoba"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/io.github.ratoba.ratoba.metainfo.xml" ||
  fail "the metainfo has no release $version"

# lintian: no error and no warning (information tags are listed in the README).
lintian --allow-root --no-tag-display-limit "$deb" >"$work/lintian" 2>&1
grep -E '^(E|W):' "$work/lintian" && fail "lintian: $(grep -cE '^(E|W):' "$work/lintian") errors or warnings"
messages=$(desktop-file-validate "$root/usr/share/applications/ratoba.desktop" 2>&1)
[ -z "$messages" ] || fail "desktop-file-validate: $messages"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/io.github.ratoba.ratoba.metainfo.xml" \
  >"$work/appstream" 2>&1 || fail "appstreamcli: $(cat "$work/appstream")"
grep -E '^(E|W):' "$work/appstream" && fail "appstreamcli reports errors or warnings"

[ "$failures" -eq 0 ] || exit 1
echo "package ratoba_${version}_amd64.deb checked"
