#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dalvena developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy (the checks of .clang-tidy) over the product's C++ sources, not the tests,
# benchmarks or fuzz targets, with build/dev's compile commands. Fails on any finding.
#   bash scripts/tidy.sh              every product source
#   bash scripts/tidy.sh FILE...      just these (their headers too)
# Needs build/dev configured (cmake --preset dev); generates the one header the sources include
# from the build tree, so a configured tree is enough.
set -euo pipefail
cd "$(dirname "$0")/.."
tidy=${CLANG_TIDY:-clang-tidy-14}
build=build/dev
if ! command -v "$tidy" >/dev/null; then
  echo "$tidy is missing (bash scripts/setup.sh test installs it)" >&2
  exit 1
fi
if [ ! -f "$build/compile_commands.json" ]; then
  echo "$build/compile_commands.json is missing: configure first with cmake --preset dev" >&2
  exit 1
fi
cmake --build "$build" --target dalvena_ids >/dev/null

if [ $# -gt 0 ]; then
  files=("$@")
else
  # The product folders' sources that the build compiles (git ls-files keeps out anything
  # generated); tests/, bench/ and fuzz/ are not product code.
  mapfile -t files < <(git ls-files -- '*.cpp' ':!:tests/**' ':!:bench/**' ':!:fuzz/**')
fi

start=$SECONDS
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
printf '%s\n' "${files[@]}" |
  xargs -P"$(nproc)" -n1 "$tidy" -p "$build" --quiet --warnings-as-errors='*' >"$log" 2>&1 || status=$?
# clang-tidy prints "N warnings generated." for the warnings of headers it then hides; only the
# findings themselves are worth reading.
grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^Error while processing' "$log" || true
if [ "$status" -ne 0 ]; then
  echo "clang-tidy: findings above in ${#files[@]} files ($((SECONDS - start)) s)." \
    "Fix them, or silence a false positive on its line with // NOLINT(check): reason" >&2
  exit 1
fi
echo "clang-tidy: ${#files[@]} files, no findings ($((SECONDS - start)) s)"
