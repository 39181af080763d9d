#!/usr/bin/env bash
# Builds the Debian source package of this checkout with `dpkg-buildpackage -us -uc` in a clean chroot
# of each Debian release named (bookworm and trixie unless told), as a Debian build daemon would: a
# fresh copy of a bare debootstrap (buildd variant) brought up to date, the Build-Depends of
# debian/control and nothing else, a user that is not root, no display. Then lintian --pedantic -I -E
# checks the .dsc, .changes and .deb of every build, with the lintian of each release named: none may
# report a tag, but for one an older lintian cannot help (newer-standards-version: the package follows
# the newest policy, which the older one does not know yet). Every compiler, dpkg or debhelper warning
# in a build log fails too. The last release named builds once more with the nocheck profile: without
# GoogleTest and Qt's private headers, to the same package.
#
#   build_in_chroots.sh OUT [RELEASE...]    (as root; the results in OUT/RELEASE/)
#
# RATOBA_MIRROR is the archive (else the first Debian mirror apt is configured with), bare chroots are
# kept in RATOBA_CHROOT_CACHE (/var/cache/ratoba-chroots), each release's build and checks stop after
# RATOBA_CHROOT_TIMEOUT seconds (3600), and JOBS sets the build's parallel jobs (6).
set -uo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(realpath -m "${1:?usage: build_in_chroots.sh OUT [RELEASE...]}")"
shift
releases=("$@")
[ ${#releases[@]} -gt 0 ] || releases=(bookworm trixie)
cache="${RATOBA_CHROOT_CACHE:-/var/cache/ratoba-chroots}"
limit="${RATOBA_CHROOT_TIMEOUT:-3600}"
jobs="${JOBS:-6}"
[ "$(id -u)" -eq 0 ] || { echo "build_in_chroots.sh runs as root (debootstrap, chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "build_in_chroots.sh needs debootstrap" >&2; exit 1; }

configured_mirror() {
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
    awk '$1 == "URIs:" { print $2 } $1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) { print $i; break } }' |
    grep -E '/debian/?$' | head -n1
}
mirror="${RATOBA_MIRROR:-$(configured_mirror)}"
[ -n "$mirror" ] || { echo "no Debian mirror: set RATOBA_MIRROR" >&2; exit 1; }

declare -A chroot_of=()
tree=""
cleanup() { for dir in "${chroot_of[@]}"; do rm -rf --one-file-system "$dir"; done; }
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Runs a command, stopped (with everything it started) when the current deadline has passed.
deadline=0
bounded() {
  local left=$((deadline - $(date +%s)))
  [ "$left" -gt 0 ] || { echo "out of time: $*" >&2; return 124; }
  timeout --kill-after=30 "$left" "$@"
}

# Runs a command in the chroot DIR, as root or as the builder (BUILDER, the uid and gid of the user
# the package is built by), in its own mount and process namespace:
# /proc, /dev/pts and /dev/shm are its own, and nothing it starts outlives it.
BUILDER=4242
in_chroot() {  # DIR 0|BUILDER COMMAND...
  local dir="$1" user="$2"
  shift 2
  bounded unshare --mount --propagation private --pid --fork --kill-child -- sh -c '
    dir="$1" user="$2"; shift 2
    mount -t proc proc "$dir/proc" && mount -t tmpfs tmpfs "$dir/dev/shm" &&
      mount -t devpts -o newinstance,ptmxmode=0666 devpts "$dir/dev/pts" || exit 1
    exec chroot --userspec="$user:$user" "$dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 \
      HOME="$([ "$user" = 0 ] && echo /root || echo /build)" DEBIAN_FRONTEND=noninteractive "$@"' \
    sh "$dir" "$user" "$@"
}

# The bare chroot of RELEASE in the cache, made once.
bare_chroot() {  # RELEASE LOG
  local dir="$cache/$1"
  [ -x "$dir/usr/bin/apt-get" ] && return 0
  mkdir -p "$cache"
  rm -rf --one-file-system "$dir.new"
  bounded debootstrap --variant=buildd "$1" "$dir.new" "$mirror" >"$2" 2>&1 && mv "$dir.new" "$dir"
}

# A fresh copy of RELEASE's bare chroot, brought up to date, with the build user and the source tree in
# /build; NAME (RELEASE, or RELEASE-nocheck) names it and its results, OUT/NAME. Sets chroot_of[NAME]
# and tree, the tree's folder in /build.
fresh_chroot() {  # RELEASE NAME
  local release="$1" name="$2" results="$out/$2" dir
  bare_chroot "$release" "$results/debootstrap.log" || { fail "$name: debootstrap: $(tail -n3 "$results/debootstrap.log")"; return 1; }
  dir=$(mktemp -d /var/tmp/ratoba-chroot-"$name".XXXXXX)
  chroot_of[$name]="$dir"
  cp -a "$cache/$release/." "$dir/"
  cp /etc/resolv.conf "$dir/etc/resolv.conf"
  tree=$(bash "$source_dir/scripts/source_tree.sh" "$dir/build") || { fail "$name: no source tree"; return 1; }
  tree="${tree##*/}"
  in_chroot "$dir" 0 useradd --uid $BUILDER --user-group --home-dir /build --no-create-home builder &&
    chown -R $BUILDER:$BUILDER "$dir/build" || { fail "$name: no build user"; return 1; }
  { in_chroot "$dir" 0 apt-get update && in_chroot "$dir" 0 apt-get -y dist-upgrade; } >"$results/apt.log" 2>&1 ||
    { fail "$name: apt-get: $(tail -n5 "$results/apt.log")"; return 1; }
}

# Builds the source package in a fresh chroot of RELEASE with the build profiles PROFILES (none, or
# nocheck: then DEB_BUILD_OPTIONS says nocheck too); the results go to OUT/NAME.
build_in() {  # RELEASE NAME [PROFILES]
  local release="$1" name="$2" profiles="${3:-}" results="$out/$2" dir options="parallel=$jobs"
  rm -rf "$results"
  mkdir -p "$results"
  fresh_chroot "$release" "$name" || return 1
  dir="${chroot_of[$name]}"
  [ -n "$profiles" ] && options="$options $profiles"
  { [ -n "$profiles" ] || in_chroot "$dir" 0 apt-get -y --no-install-recommends install lintian >>"$results/apt.log" 2>&1; } &&
    in_chroot "$dir" 0 apt-get -y --no-install-recommends ${profiles:+--build-profiles="$profiles"} \
      build-dep "/build/$tree" >>"$results/apt.log" 2>&1 || { fail "$name: apt-get: $(tail -n5 "$results/apt.log")"; return 1; }
  in_chroot "$dir" $BUILDER sh -c "cd '/build/$tree' && DEB_BUILD_OPTIONS='$options' \
    dpkg-buildpackage -us -uc ${profiles:+-P$profiles}" >"$results/build.log" 2>&1 ||
    { fail "$name: dpkg-buildpackage: $(tail -n20 "$results/build.log")"; return 1; }
  find "$dir/build" -maxdepth 1 -type f -exec cp {} "$results/" \;
  in_chroot "$dir" 0 dpkg-query -W -f='${Package}\n' >"$results/installed"
  grep -E '(\.(cpp|h):[0-9]+(:[0-9]+)?: warning:|^(dpkg-[a-z]+|dh_[a-z_]+|dh): warning:)' "$results/build.log" \
    >"$results/warnings"
  [ -s "$results/warnings" ] && fail "$name: warnings in the build: $(head -n5 "$results/warnings")"
  echo "$name: $(grep -E '^[0-9]+% tests passed' "$results/build.log" || echo 'no tests'); built $(cd "$results" && echo *.dsc *.deb)"
}

# Without its tests the package needs neither GoogleTest nor Qt's private headers, and is the same.
check_nocheck() {  # RELEASE
  local name="$1-nocheck" package
  for package in libgtest-dev qt6-base-private-dev; do
    grep -qx "$package" "$out/$name/installed" && { fail "$name: $package was installed"; return; }
  done
  cmp "$out/$1"/ratoba_*.deb "$out/$name"/ratoba_*.deb >/dev/null ||
    { fail "$name: the package differs from the one built with the tests"; return; }
  echo "$name: without libgtest-dev and qt6-base-private-dev, the same ratoba package"
}

# lintian of the release LINTER's chroot over the build of BUILT. Each line of lintian's output is
# "X: PACKAGE[ source]: TAG ...".
lint() {  # LINTER BUILT
  local dir="${chroot_of[$1]}" log="$out/$2/lintian-$1.log" kind tag count=0
  rm -rf "$dir/lint" && mkdir "$dir/lint" && cp "$out/$2"/*.dsc "$out/$2"/*.tar.* "$out/$2"/*.changes \
    "$out/$2"/*.deb "$out/$2"/*.buildinfo "$dir/lint/" && chown -R $BUILDER:$BUILDER "$dir/lint"
  in_chroot "$dir" $BUILDER sh -c 'cd /lint && lintian --version &&
    lintian --pedantic -I -E --tag-display-limit 0 *.dsc *.changes ratoba_*.deb' >"$log" 2>&1
  [ $? -le 1 ] || { fail "lintian of $1 on the build of $2 did not run: $(tail -n3 "$log")"; return; }
  while read -r kind tag; do
    count=$((count + 1))
    if [ "$tag" = newer-standards-version ] && [ "$1" != "${releases[-1]}" ]; then
      echo "lintian of $1 on the build of $2: $kind $tag, left to an older lintian than the newest release's"
    else
      fail "lintian of $1 on the build of $2: $(grep -F " $tag" "$log" | head -n3)"
    fi
  done < <(sed -nE 's/^([EWIPXC]): [^:]+: ([^ ]+).*/\1 \2/p' "$log" | sort -u)
  echo "$(head -n1 "$log") of $1 on the build of $2: $count tags"
}

built=()
for release in "${releases[@]}"; do
  deadline=$(($(date +%s) + limit))
  SECONDS=0
  build_in "$release" "$release" && built+=("$release")
  echo "$release: $SECONDS s"
done
# The newest release once more without the tests.
newest="${releases[-1]}"
deadline=$(($(date +%s) + limit))
build_in "$newest" "$newest-nocheck" nocheck && [[ " ${built[*]} " == *" $newest "* ]] && check_nocheck "$newest"
deadline=$(($(date +%s) + limit))
for linter in "${built[@]}"; do
  for release in "${built[@]}"; do lint "$linter" "$release"; done
done

[ "$failures" -eq 0 ] || exit 1
echo "the source package builds and passes lintian on ${releases[*]}"
