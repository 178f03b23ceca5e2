#!/usr/bin/env bash
# Builds the desktop game and starts it; options after it go to the game, and a file an option
# names is found from the folder this was started in.
set -euo pipefail
started_in=$PWD
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target marksman
game=$PWD/build/marksman
cd "$started_in"
exec "$game" "$@"
