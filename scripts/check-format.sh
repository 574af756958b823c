#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dalvena developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of the repository differs from the project's .clang-format; names the
# files and how to fix them. With --staged, checks the staged content of the C++ files about to
# be committed instead (the pre-commit hook of scripts/install-hooks.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format-14}
if ! command -v "$format" >/dev/null; then
  echo "$format is missing (bash scripts/setup.sh test installs it)" >&2
  exit 1
fi
fix="fix with: $format -i FILE...   (the whole tree: git ls-files '*.cpp' '*.h' | xargs $format -i)"

if [ "${1:-}" = --staged ]; then
  mapfile -t files < <(git diff --cached --name-only --diff-filter=ACMR -- '*.cpp' '*.h')
  bad=()
  for f in "${files[@]}"; do
    # The index's content, not the working tree's: that is what the commit holds.
    git show ":$f" | "$format" --dry-run --Werror --assume-filename="$f" >/dev/null 2>&1 || bad+=("$f")
  done
  if [ ${#bad[@]} -gt 0 ]; then
    printf '  not formatted: %s\n' "${bad[@]}"
    echo "$fix; then git add them again"
    exit 1
  fi
  exit 0
fi

report=$(mktemp)
trap 'rm -f "$report"' EXIT
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! "$format" --dry-run --Werror "${files[@]}" 2>"$report"; then
  grep -oE '^[^: ]+\.(cpp|h):[0-9]+:[0-9]+: error' "$report" | cut -d: -f1 | sort -u | sed 's/^/  not formatted: /'
  echo "$fix"
  exit 1
fi
echo "formatting: all ${#files[@]} C++ files follow .clang-format"
