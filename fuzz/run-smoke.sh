#!/usr/bin/env bash
# Builds the fuzz targets with libFuzzer (the release's clang++, ASan, UBSan) in build-fuzz/ and runs each for a
# few seconds over a copy of its seed corpus. Fails on any crash. FUZZ_SECONDS changes the run time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-fuzz"
seconds="${FUZZ_SECONDS:-5}"
cxx="${FUZZ_CXX:-clang++-$(bash "$root/scripts/llvm_version.sh")}"
flags=(-std=c++20 -g -O1 -fno-omit-frame-pointer -I"$root/src" -I"$root/fuzz")
sanitize=(-fsanitize=address,undefined -fno-sanitize-recover=all)

mkdir -p "$out/obj"
objects=()
# The store's readers, and the reader of the table's client messages with its JSON reader.
for source in "$root"/src/store/*.cpp "$root"/src/core/*.cpp "$root"/src/session/json.cpp "$root"/src/session/messages.cpp; do
  object="$out/obj/$(basename "$source" .cpp).o"
  if [ ! -f "$object" ] || [ "$source" -nt "$object" ] || [ -n "$(find "$root/src" -name '*.h' -newer "$object")" ]; then
    "$cxx" "${flags[@]}" "${sanitize[@]}" -fsanitize=fuzzer-no-link -c "$source" -o "$object"
  fi
  objects+=("$object")
done

status=0
for source in "$root"/fuzz/fuzz_*.cpp; do
  target="$(basename "$source" .cpp)"
  "$cxx" "${flags[@]}" "${sanitize[@]}" -fsanitize=fuzzer "$source" "${objects[@]}" -o "$out/$target"
  work="$out/corpus/$target"
  rm -rf "$work"
  mkdir -p "$work"
  if [ -d "$root/fuzz/corpus/$target" ]; then cp -r "$root/fuzz/corpus/$target/." "$work/"; fi
  echo "== $target (${seconds}s)"
  if ! (cd "$out" && "./$target" -max_total_time="$seconds" -print_final_stats=1 "$work" 2>"$out/$target.log"); then
    echo "$target failed; see $out/$target.log" >&2
    tail -n 40 "$out/$target.log" >&2
    status=1
  else
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$out/$target.log" || true
  fi
done
exit "$status"
