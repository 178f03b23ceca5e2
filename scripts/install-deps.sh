#!/usr/bin/env bash
# Installs every dependency of the native build, its tests, the desktop game and its package
# from Debian's packages (the web build has install-web-deps.sh). Safe to run again; it only
# installs what is missing, and where it cannot install it names what to install and stops.
set -euo pipefail
. "$(dirname "$0")/apt-install-missing.sh"

packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libcairo2-dev libpixman-1-dev libsqlite3-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # The layout check of the C++ files (clang-format 14 on Debian 12).
  clang-format
  # The game draws every text in DejaVu Sans Bold, found through fontconfig.
  fonts-dejavu-core
  # The desktop game in a real X server for its tests, played with xdotool's mouse and keys.
  xvfb xauth xdotool
  # The .deb: CPack reads the libraries the game links with dpkg-shlibdeps, which needs file.
  dpkg-dev file
  # The checks of the desktop entry and the AppStream metadata.
  desktop-file-utils appstream
)

apt_install_missing "${packages[@]}"
