#!/usr/bin/env bash
# Installs the browser tests' npm packages into web/tests/node_modules exactly as
# web/tests/package-lock.json pins them, and checks that this Node.js can run each of them.
# Packages an earlier run installed from the same lock file are kept, so the test command's
# early download and the web tests' own install do the work once.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-web-deps.sh
cd web/tests
installed=node_modules/.installed-from-package-lock.json
if ! cmp -s package-lock.json "$installed"; then
  # npm retries a failed fetch twice, by default after 10 and 60 seconds; shorter waits still
  # ride out a dropped connection, and a registry that cannot be reached fails in seconds.
  npm ci --no-audit --no-fund --loglevel=error --fetch-retry-mintimeout=1000 --fetch-retry-maxtimeout=5000 || {
    echo "the browser tests' npm packages could not be installed from $(npm config get registry)" >&2
    exit 1
  }
  cp package-lock.json "$installed"
fi
node tools/check-engines.mjs >/dev/null
