#!/usr/bin/env bash
# Builds the desktop game and starts it; options after it go to the game, and a file an option
# names is found from the folder this was started in.
set -euo pipefail
started_in=$PWD
cd "$(dirname "$0")/.."

# Without a display the game could only say so once built; it is said before the build. A video
# driver the user names (SDL_VIDEODRIVER) is theirs to try.
if [ -z "${SDL_VIDEODRIVER:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "play.sh: marksman needs a display to open its window, and found none it can use (DISPLAY and" \
    "WAYLAND_DISPLAY are unset); start it in a desktop session, or play without one: the web page in a" \
    "browser (./scripts/build-web.sh), or marksman-sim headless (see the README)" >&2
  exit 1
fi
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"${MARKSMAN_JOBS:-$(nproc)}" --target marksman
game=$PWD/build/marksman
cd "$started_in"
exec "$game" "$@"
