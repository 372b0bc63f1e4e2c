#!/usr/bin/env bash
# Installs the Debian packages the build needs. As root it runs apt-get; otherwise it prints
# the exact line to run and fails, so nothing half-builds.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config python3 libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev
          libcurl4-openssl-dev libpng-dev nlohmann-json3-dev
          libsdl2-dev libx11-dev libepoxy-dev libopenal-dev libfreetype-dev libnotify-dev fonts-dejavu-core librsvg2-bin libenet-dev libsodium-dev libbullet-dev
          xvfb libgl1-mesa-dri clang libclang-rt-14-dev)
# The install and the Debian package: man pages from --help, the icon, the checks of the
# desktop files, and the package's dependencies.
packages+=(help2man librsvg2-bin desktop-file-utils appstream dpkg-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run: sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
