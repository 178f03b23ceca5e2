#!/usr/bin/env bash
# Fails when a C++ file of the repository strays from .clang-format; with --fix it rewrites
# them instead. Formatting changes no behaviour, so it is checked before anything is built.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ "${1:-}" == --fix ]]; then
  clang-format -i "${files[@]}"
elif ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "Some files stray from .clang-format; ./scripts/check-format.sh --fix rewrites them." >&2
  exit 1
fi
