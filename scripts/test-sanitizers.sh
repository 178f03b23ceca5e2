#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
jobs=${MARKSMAN_JOBS:-$(nproc)}
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DMARKSMAN_SANITIZE=ON -DMARKSMAN_WERROR="${MARKSMAN_WERROR:-OFF}" >/dev/null
cmake --build build-sanitize -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
# Fontconfig keeps its caches until the process ends; that is not ours to free.
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
