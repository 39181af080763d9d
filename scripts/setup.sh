#!/usr/bin/env bash
# Installs what building and testing Ratoba needs on Debian 12, and nothing that is already there.
set -euo pipefail

packages=(g++ cmake ninja-build make python3 qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 clang-tidy-14 libclang-rt-14-dev fonts-ipafont-gothic
  dpkg-dev fakeroot file lintian desktop-file-utils appstream man-db bsdextrautils
  xvfb xdotool x11-utils imagemagick dbus-daemon at-spi2-core python3-gi python3-pyatspi)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Ratoba needs these packages. Install them with:" >&2
  echo "sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get -o DPkg::Lock::Timeout=600 update -qq
apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"
