#!/usr/bin/env bash
# Installs what building and testing Ratoba needs on Debian 12 or 13, and nothing that is already there.
set -euo pipefail
llvm=$(bash "$(dirname "$0")/llvm_version.sh")  # the release's clang, clang-tidy and libFuzzer

packages=(g++ cmake ninja-build make git python3 qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-websockets-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev "clang-$llvm" "clang-tidy-$llvm" "libclang-rt-$llvm-dev" fonts-ipafont-gothic
  qt6-translations-l10n qt6-wayland dpkg-dev fakeroot file lintian debootstrap desktop-file-utils appstream man-db bsdextrautils
  xvfb xdotool x11-utils imagemagick dbus-daemon at-spi2-core python3-gi python3-pyatspi)
# Installed without what they recommend: the real screen reader for tests/a11y, with a voice and a
# null audio sink; devscripts (a whole packaging toolbox otherwise) for hardening-check; vde-switch,
# vde-wirefilter, nftables and iproute2 for the network fault tests (tests/net/netns_link.sh).
without_recommends=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng pulseaudio openbox devscripts
  vde-switch vde-wirefilter nftables iproute2)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

missing=() missing_bare=()
for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
for p in "${without_recommends[@]}"; do installed "$p" || missing_bare+=("$p"); done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_bare[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Ratoba needs these packages. Install them with:" >&2
  echo "sudo apt-get install -y ${missing[*]} ${missing_bare[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt=(apt-get -o DPkg::Lock::Timeout=600)
"${apt[@]}" update -qq
[ ${#missing[@]} -eq 0 ] || "${apt[@]}" install -y -qq "${missing[@]}"
[ ${#missing_bare[@]} -eq 0 ] || "${apt[@]}" install -y -qq --no-install-recommends "${missing_bare[@]}"
