#!/usr/bin/env bash
# Builds the web page and runs the browser end-to-end tests in Debian's Chromium; exits
# non-zero on any failure. The npm packages come before the build, so a registry that cannot
# be reached fails the run at once.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-web-test-deps.sh
./scripts/build-web.sh
cd web/tests
npm test
