#!/usr/bin/env bash
# Builds the web page and runs the browser end-to-end tests in Debian's Chromium; exits
# non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/build-web.sh
cd web/tests
npm ci --no-audit --no-fund --loglevel=error
npm test
