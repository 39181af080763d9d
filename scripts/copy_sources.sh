#!/usr/bin/env bash
# Copies the sources as they are now (committed or not, without build folders or ignored files) from
# the tree SOURCE into the folder DEST: copy_sources.sh SOURCE DEST.
set -euo pipefail
source_dir="$1" dest="$2"
mkdir -p "$dest"
if git -C "$source_dir" rev-parse --show-toplevel >/dev/null 2>&1; then
  (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$dest"
else
  (cd "$source_dir" && tar --exclude='./build*' -cf - .) | tar -xf - -C "$dest"
fi
