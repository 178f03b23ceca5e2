#!/usr/bin/env bash
# Installs what the web build and the browser tests need from Debian's packages: emscripten,
# Chromium, Node.js with npm, and the font the page ships. Safe to run again; it only installs
# what is missing.
set -euo pipefail

packages=(emscripten chromium fonts-dejavu-core)
# A machine may bring its own Node.js (with npm); Debian's packages are only the fallback.
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
