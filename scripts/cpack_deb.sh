#!/usr/bin/env bash
# Makes the Debian package of a build folder with cpack: cpack_deb.sh BUILD [OUT] (OUT defaults to
# BUILD). cpack gives its files, folders and the package's own members the modes the umask leaves, so
# it runs with 022 here: the package is the same whatever the caller's umask.
set -euo pipefail
build="$1" out="${2:-$1}"
umask 022
exec cpack --config "$build/CPackConfig.cmake" -B "$out"
