#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks its control fields, its file list, the
# hardening of its programs, and that lintian (pedantic), desktop-file-validate and appstreamcli
# (pedantic) find nothing to complain about but the tags listed below, each with its reason.
set -uo pipefail
build="$1" version="$2" release="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

bash "$(dirname "$0")/../../scripts/cpack_deb.sh" "$build" "$work/out" >"$work/cpack.log" 2>&1 || {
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
[ "$(field Homepage)" = https://ratoba.github.io/ ] || fail "Homepage: $(field Homepage)"
[ "$(field Maintainer)" = "Ratoba developers <maintainers@users.noreply.c-seed-a933fea7.example>" ] ||
  fail "Maintainer: $(field Maintainer)"
# Every text is Japanese: a Japanese font is a dependency, and so are Qt's own translations.
field Depends | grep -Eq "(^|, )fonts-ipafont-gothic \| fonts-japanese-gothic \| fonts-noto-cjk(,|$)" ||
  fail "Depends lacks the Japanese font: $(field Depends)"
field Depends | grep -Eq "(^|, )qt6-translations-l10n(,|$)" || fail "Depends lacks Qt's translations: $(field Depends)"
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends)"
# Debian 13 names Qt's core library libqt6core6t64 (64-bit time).
for library in libc6 'libstdc\+\+6' 'libqt6core6(t64)?' libqt6gui6 libqt6widgets6; do
  field Depends | grep -Eq "(^|, )$library \(>= [^)]+\)" || fail "Depends lacks $library: $(field Depends)"
done

expected="usr/games/ratoba
usr/games/ratoba-sim
usr/share/applications/io.github.ratoba.ratoba.desktop
usr/share/doc/ratoba/changelog.gz
usr/share/doc/ratoba/copyright
usr/share/games/ratoba/ratoba.HLP
usr/share/icons/hicolor/128x128/apps/ratoba.png
usr/share/icons/hicolor/16x16/apps/ratoba.png
usr/share/icons/hicolor/22x22/apps/ratoba.png
usr/share/icons/hicolor/24x24/apps/ratoba.png
usr/share/icons/hicolor/256x256/apps/ratoba.png
usr/share/icons/hicolor/32x32/apps/ratoba.png
usr/share/icons/hicolor/48x48/apps/ratoba.png
usr/share/icons/hicolor/64x64/apps/ratoba.png
usr/share/icons/hicolor/scalable/apps/ratoba.svg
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
metainfo="$root/usr/share/metainfo/io.github.ratoba.ratoba.metainfo.xml"
grep -q "<release version=\"$release\"" "$metainfo" || fail "the metainfo has no release $release"
grep -q '<launchable type="desktop-id">io.github.ratoba.ratoba.desktop</launchable>' "$metainfo" ||
  fail "the metainfo's launchable is not the desktop entry"
entry="$root/usr/share/applications/io.github.ratoba.ratoba.desktop"
grep -qx 'StartupWMClass=io.github.ratoba.ratoba' "$entry" || fail "StartupWMClass is not the catalogue id"
grep -qx 'Exec=ratoba' "$entry" || fail "the entry does not run ratoba"
grep -q '<svg ' "$root/usr/share/icons/hicolor/scalable/apps/ratoba.svg" || fail "the scalable icon is no SVG"
zcat "$root/usr/share/doc/ratoba/changelog.gz" | head -n1 | grep -qF "ratoba ($version) " ||
  fail "the changelog does not open with $version"

# Debian's hardening in both programs. Control-flow protection is not among Debian 12's flags; branch
# protection is AArch64's, which Debian 13's hardening-check asks for on every architecture.
hardening=(--nocfprotection)
[[ "$(hardening-check --help 2>&1)" == *--nobranchprotection* ]] && [ "$(dpkg --print-architecture)" != arm64 ] &&
  hardening+=(--nobranchprotection)
hardening-check "${hardening[@]}" "$root/usr/games/ratoba" "$root/usr/games/ratoba-sim" >"$work/hardening" 2>&1 ||
  fail "hardening-check: $(cat "$work/hardening")"

# lintian, pedantic, information and experimental tags included: none but these, each for its reason.
declare -A lintian_ignored=()
lintian --allow-root --pedantic --display-info --display-experimental --tag-display-limit 0 "$deb" \
  >"$work/lintian" 2>&1
[ $? -le 1 ] || fail "lintian did not run: $(cat "$work/lintian")"
report() {  # TOOL FILE ignored-tags-array-name
  local -n ignored=$3
  local kind tag rest key
  while read -r kind _ tag rest; do
    [ -n "$tag" ] || continue
    key="$tag ${rest%% *}"
    [ -n "${ignored[$key]:-}" ] || key=$tag
    if [ -n "${ignored[$key]:-}" ]; then
      echo "$1: ignoring $key: ${ignored[$key]}"
    else
      fail "$1 reports $kind $tag: $(grep -F " $tag" "$2" | head -n3)"
    fi
  done < <(grep -E '^[EWIPXO]: ' "$2" | sort -u)
}
report lintian "$work/lintian" lintian_ignored
messages=$(desktop-file-validate "$entry" 2>&1)
[ -z "$messages" ] || fail "desktop-file-validate: $messages"
declare -A appstream_ignored=(
  ["unknown-tag developer"]="the <developer> tag comes with AppStream 1.0 (Debian 13), which asks for it; 0.16 does not know it"
)
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream" 2>&1 || fail "appstreamcli: $(cat "$work/appstream")"
sed -E 's/^([EWIP]): [^:]+:[0-9]*:? ?/\1: x /' "$work/appstream" >"$work/appstream.tags"
report appstreamcli "$work/appstream.tags" appstream_ignored

[ "$failures" -eq 0 ] || exit 1
echo "package ratoba_${version}_amd64.deb checked"
