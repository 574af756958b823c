#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dalvena developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of the repository differs from the project's .clang-format; names the
# files and how to fix them.
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format-14}
report=$(mktemp)
trap 'rm -f "$report"' EXIT
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! "$format" --dry-run --Werror "${files[@]}" 2>"$report"; then
  grep -oE '^[^: ]+\.(cpp|h):[0-9]+:[0-9]+: error' "$report" | cut -d: -f1 | sort -u | sed 's/^/  not formatted: /'
  echo "fix with: $format -i FILE...   (the whole tree: git ls-files '*.cpp' '*.h' | xargs $format -i)"
  exit 1
fi
echo "formatting: all ${#files[@]} C++ files follow .clang-format"
