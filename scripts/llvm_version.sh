#!/usr/bin/env bash
# Prints the LLVM version whose clang, clang-tidy and libFuzzer the set-up installs and the checks run:
# the release's own, 14 on Debian 12 and 19 on Debian 13; elsewhere the one its clang-tidy package
# depends on (14 when apt does not say).
set -uo pipefail
version_id=$(. /etc/os-release 2>/dev/null && echo "${VERSION_ID:-}")
case "$version_id" in
  12) echo 14 ;;
  13) echo 19 ;;
  *)
    llvm=$(apt-cache depends clang-tidy 2>/dev/null | sed -n 's/^ *Depends: clang-tidy-\([0-9][0-9]*\)$/\1/p' | head -n1)
    echo "${llvm:-14}"
    ;;
esac
