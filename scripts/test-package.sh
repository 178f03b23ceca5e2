#!/usr/bin/env bash
# Checks the desktop install: `cmake --install` into a staging folder passes the menu and
# AppStream checks, and the .deb CPack makes installs with apt-get, runs from the installed
# path and is removed again. It installs into this machine, so it needs root or sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "installing the .deb needs root or sudo" >&2; exit 1; }
  as_root=(sudo)
fi
# A marksman installed from elsewhere would be replaced and then removed by the check.
if dpkg-query -W -f='${Status}' marksman 2>/dev/null | grep -q "install ok installed"; then
  echo "a marksman package is installed already; remove it before this check" >&2
  exit 1
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARKSMAN_WERROR="${MARKSMAN_WERROR:-OFF}" >/dev/null
cmake --build build -j"${MARKSMAN_JOBS:-$(nproc)}" --target marksman marksman_icons

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install build --prefix "$work/stage" >/dev/null
desktop-file-validate "$work/stage/share/applications/marksman.desktop"
appstreamcli validate-tree "$work/stage"

(cd build && cpack -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/marksman_*.deb)
chmod 755 "$work" "$work/package"
# apt reads the file as its own unprivileged user.
chmod 644 "$deb"
apt_quietly() {
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -qq "$@" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; return 1; }
}
apt_quietly install "$deb"
failure=""
version=$(/usr/bin/marksman --version) || failure="marksman --version failed"
# The game as the menu starts it, on a virtual display: still playing when the time is up
# (timeout's 124) means it found its font and opened its window and its save.
if [ -z "$failure" ]; then
  status=0
  SDL_AUDIODRIVER=dummy xvfb-run -a timeout 4 /usr/bin/marksman --save "$work/save.db" || status=$?
  [ "$status" -eq 124 ] || failure="the installed game stopped with exit code $status"
fi
apt_quietly remove marksman
[ -z "$failure" ] || { echo "$failure" >&2; exit 1; }
[ ! -e /usr/bin/marksman ] || { echo "removing the package left /usr/bin/marksman" >&2; exit 1; }
echo "$(basename "$deb") installs, runs ($version) and is removed again"
