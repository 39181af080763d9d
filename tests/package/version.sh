#!/usr/bin/env bash
# The version a build takes from its checkout: the plain release on a release tag and without git; for
# every other commit a snapshot that Debian orders after the commit before it, before the release it
# leads to, and after the release but before the next once the release is tagged; and the commit's time
# as the time stamp unless SOURCE_DATE_EPOCH says otherwise.
set -uo pipefail
script="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
version_of() { env -u SOURCE_DATE_EPOCH "$@" cmake -DSOURCE="$repo" -DRELEASE=1.0 -DFALLBACK_EPOCH=42 -P "$script"; }
commit() {  # TIME: one more commit at that time (UTC)
  echo "$1" >>"$repo/file"
  git -C "$repo" add file
  GIT_COMMITTER_DATE="$1 +0000" GIT_AUTHOR_DATE="$1 +0000" git -C "$repo" -c user.name=t -c user.email=t@t \
    commit -q -m "$1"
}

repo="$work/tarball"
mkdir "$repo"
[ "$(version_of)" = "1.0 42" ] || fail "without git: $(version_of)"
[ "$(version_of SOURCE_DATE_EPOCH=7)" = "1.0 7" ] || fail "without git, SOURCE_DATE_EPOCH=7: $(version_of SOURCE_DATE_EPOCH=7)"

repo="$work/checkout"
git init -q "$repo"
commit "2026-12-20T23:30:00"
first=$(version_of)
hash=$(git -C "$repo" rev-parse HEAD | cut -c1-10)
[ "$first" = "1.0~git20261220.1.$hash 1797809400" ] || fail "first commit: $first"
commit "2026-12-20T23:40:00"
second=$(version_of)
dpkg --compare-versions "${second% *}" gt "${first% *}" || fail "$second is not newer than $first"
dpkg --compare-versions "${second% *}" lt 1.0 || fail "$second is not older than the release it leads to"
[ "${second#* }" = 1797810000 ] || fail "the second commit's time: $second"
[ "$(version_of SOURCE_DATE_EPOCH=7)" = "${second% *} 7" ] || fail "SOURCE_DATE_EPOCH=7: $(version_of SOURCE_DATE_EPOCH=7)"
git -C "$repo" tag 0.9
[ "$(version_of)" = "$second" ] || fail "on another release's tag: $(version_of)"

for tag in v1.0 1.0; do
  git -C "$repo" tag "$tag"
  [ "$(version_of)" = "1.0 $(git -C "$repo" log -1 --format=%ct)" ] || fail "on the tag $tag: $(version_of)"
  commit "2026-12-21T00:10:00 $tag"
  after=$(version_of)
  hash=$(git -C "$repo" rev-parse HEAD | cut -c1-10)
  [ "${after% *}" = "1.0+git20261221.$(git -C "$repo" rev-list --count HEAD).$hash" ] || fail "after $tag: $after"
  for later in 1.0.1 1.1 1.1~git20270101.1.0; do
    dpkg --compare-versions 1.0 lt "${after% *}" && dpkg --compare-versions "${after% *}" lt "$later" ||
      fail "$after does not lie between 1.0 and $later"
  done
  git -C "$repo" tag -d "$tag" >/dev/null
done

mkdir "$repo/inner"
repo="$repo/inner"
[ "$(version_of)" = "1.0 42" ] || fail "a folder inside another checkout: $(version_of)"

[ "$failures" -eq 0 ] || exit 1
echo "versions as expected"
