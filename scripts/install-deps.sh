#!/usr/bin/env bash
# Installs every dependency of the native build, its tests and the desktop game from Debian's
# packages (the web build has install-web-deps.sh). Safe to run again; it only installs what is
# missing.
set -euo pipefail
. "$(dirname "$0")/apt-install-missing.sh"

packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libcairo2-dev libsqlite3-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  xvfb xauth
)

apt_install_missing "${packages[@]}"
