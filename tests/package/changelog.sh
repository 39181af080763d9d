#!/usr/bin/env bash
# The changelog a build carries for each kind of version: as it stands for the release of its first
# entry, that entry renamed and redated for a snapshot on the way to it, an entry of its own on top for
# a snapshot after it. Each is a changelog dpkg reads, with the build's version and date on top and the
# versions falling from the top down.
set -uo pipefail
script="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cat >"$work/changelog" <<'END'
ratoba (1.0) unstable; urgency=medium

  * The release.

 -- A Maintainer <a@example.org>  Sun, 20 Dec 2026 12:00:00 +0000

ratoba (0.9) unstable; urgency=medium

  * The one before.

 -- A Maintainer <a@example.org>  Sun, 01 Nov 2026 12:00:00 +0000
END
epoch=1798000000  # Wed, 23 Dec 2026 04:26:40 +0000

# version | entries | the first entry's change | its date
cases="
1.0|2|The release.|Sun, 20 Dec 2026 12:00:00 +0000
1.0~git20261223.5.abcdef|2|The release.|Wed, 23 Dec 2026 04:26:40 +0000
1.0+git20261223.5.abcdef|3|A snapshot of the development tree.|Wed, 23 Dec 2026 04:26:40 +0000"
while IFS='|' read -r version entries change date; do
  [ -n "$version" ] || continue
  out="$work/$version"
  cmake -DCHANGELOG="$work/changelog" -DVERSION="$version" -DEPOCH="$epoch" -DOUT="$out" -P "$script" ||
    { fail "$version: no changelog"; continue; }
  parse() { dpkg-parsechangelog -l "$out" "$@"; }
  [ "$(parse -S Version)" = "$version" ] || fail "$version: the top entry is $(parse -S Version)"
  [ "$(parse -S Date)" = "$date" ] || fail "$version: dated $(parse -S Date)"
  parse -S Changes | grep -qF "* $change" || fail "$version: the top entry says $(parse -S Changes)"
  [ "$(parse -S Maintainer)" = "A Maintainer <a@example.org>" ] || fail "$version: by $(parse -S Maintainer)"
  mapfile -t versions < <(parse --all --format rfc822 | sed -n "s/^Version: //p")
  [ "${#versions[@]}" -eq "$entries" ] || fail "$version: ${#versions[@]} entries, not $entries"
  for ((i = 1; i < ${#versions[@]}; i++)); do
    dpkg --compare-versions "${versions[i - 1]}" gt "${versions[i]}" ||
      fail "$version: ${versions[i - 1]} comes before the newer ${versions[i]}"
  done
done <<<"$cases"

[ "$failures" -eq 0 ] || exit 1
echo "changelogs as expected"
