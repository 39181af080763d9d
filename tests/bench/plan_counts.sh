#!/usr/bin/env bash
# Pins the move search over bench_ai's fixed positions: how many complete plans its searches go
# through and a signature of what they choose. A change of the search that is meant re-pins these
# figures, in a commit that says why.
set -euo pipefail
expected='play plans: 60346
giveaway plans: 125739
choices: 303072cb324c320a'
got="$("$1" --plan-counts)"
if [ "$got" != "$expected" ]; then
  printf 'FAIL: bench_ai --plan-counts printed\n%s\npinned\n%s\n' "$got" "$expected" >&2
  exit 1
fi
echo "plan counts: as pinned"
