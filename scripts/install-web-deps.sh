#!/usr/bin/env bash
# Installs what the web build and the browser tests need from Debian's packages: emscripten and
# binaryen, Chromium, Node.js with npm, the font the page ships and fontTools (with Brotli, for
# WOFF2) to cut it down to the game's glyphs. Safe to run again; it only installs
# what is missing.
set -euo pipefail
. "$(dirname "$0")/apt-install-missing.sh"

packages=(emscripten binaryen chromium fonts-dejavu-core python3-fonttools python3-brotli)
# A machine may bring its own Node.js (with npm); Debian's packages are only the fallback.
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)

apt_install_missing "${packages[@]}"
