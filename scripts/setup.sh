#!/usr/bin/env bash
# Installs what building and testing Ratoba needs on Debian 12, and nothing that is already there.
set -euo pipefail

packages=(g++ cmake ninja-build make python3 qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 clang-tidy-14 libclang-rt-14-dev fonts-ipafont-gothic
  dpkg-dev fakeroot file lintian desktop-file-utils appstream man-db bsdextrautils
  xvfb xdotool x11-utils imagemagick dbus-daemon at-spi2-core python3-gi python3-pyatspi)
# The real screen reader for tests/a11y, with a voice and a null audio sink; none of their recommends.
screen_reader=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng pulseaudio openbox)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

missing=() missing_reader=()
for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
for p in "${screen_reader[@]}"; do installed "$p" || missing_reader+=("$p"); done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_reader[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Ratoba needs these packages. Install them with:" >&2
  echo "sudo apt-get install -y ${missing[*]} ${missing_reader[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt=(apt-get -o DPkg::Lock::Timeout=600)
"${apt[@]}" update -qq
[ ${#missing[@]} -eq 0 ] || "${apt[@]}" install -y -qq "${missing[@]}"
[ ${#missing_reader[@]} -eq 0 ] || "${apt[@]}" install -y -qq --no-install-recommends "${missing_reader[@]}"
