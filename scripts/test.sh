#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dalvena developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up the machine, builds the debug preset with warnings as errors and runs every test: the
# end-to-end tests once more against an installed copy of the program, then the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
cmake --preset dev
cmake --build --preset dev -j"$(nproc)"

echo "== end to end, against the program installed into a temporary prefix"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install build/dev --prefix "$prefix" >/dev/null
env -u DALVENA_DRIVER_DIR bash tests/e2e/run.sh "$prefix/bin/dalvena" "$prefix/bin/mfp-emulator"

echo "== all tests"
ctest --preset dev -j"$(nproc)"
