#!/usr/bin/env bash
# Lays out the Debian source tree of this checkout in DEST/ratoba-<version> and prints its path:
# source_tree.sh DEST. The sources as they are now (scripts/copy_sources.sh), the version the checkout
# gives (cmake/version.cmake), debian/changelog opening with that version (a snapshot's own entry,
# dated by the commit), and the modes 644 and 755 whatever the umask left.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dest="$1"
release=$(sed -n 's/^project(ratoba VERSION \([^ ]*\) .*/\1/p' "$root/CMakeLists.txt")
fallback_epoch=$(sed -n 's/^set(RATOBA_RELEASE_EPOCH \([0-9]*\)).*/\1/p' "$root/cmake/packaging.cmake")
read -r version epoch < <(cmake -DSOURCE="$root" -DRELEASE="$release" -DFALLBACK_EPOCH="$fallback_epoch" \
  -P "$root/cmake/version.cmake")
tree="$dest/ratoba-$version"
rm -rf "$tree"
bash "$root/scripts/copy_sources.sh" "$root" "$tree"
cmake -DCHANGELOG="$root/debian/changelog" -DVERSION="$version" -DEPOCH="$epoch" -DOUT="$tree/debian/changelog" \
  -P "$root/cmake/changelog.cmake"
chmod -R u=rwX,go=rX "$tree"
echo "$tree"
