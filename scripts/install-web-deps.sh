#!/usr/bin/env bash
# Installs what the web build and the browser tests need from Debian's packages: emscripten,
# Chromium, Node.js with npm, and the font the page ships. Safe to run again; it only installs
# what is missing.
set -euo pipefail
. "$(dirname "$0")/apt-install-missing.sh"

packages=(emscripten chromium fonts-dejavu-core)
# A machine may bring its own Node.js (with npm); Debian's packages are only the fallback.
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)

apt_install_missing "${packages[@]}"
