#!/usr/bin/env bash
# Builds everything and runs every test; exits non-zero on any failure. Everything it
# downloads (Debian's packages, the browser tests' npm packages) comes first, so a machine
# that cannot reach a registry is told so before any building.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
./scripts/install-web-test-deps.sh
# The layout of the C++ files, before anything is built.
./scripts/check-format.sh
jobs=${MARKSMAN_JOBS:-$(nproc)}
# CI sets MARKSMAN_WERROR=ON so that a warning fails the build; a player's build only shows it.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARKSMAN_WERROR="${MARKSMAN_WERROR:-OFF}" >/dev/null
cmake --build build -j"$jobs"
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ctest --test-dir build --output-on-failure -j"$jobs"
# The web page in Chromium: the same game built with emscripten, driven by touch.
./scripts/test-web.sh
