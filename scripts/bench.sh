#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dalvena developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the release preset and runs every benchmark once, one after the other, writing the
# figures to build/release/bench-results.txt. Run it on an otherwise idle machine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
export DALVENA_DRIVER_DIR="$PWD/build/release/driver"
out=build/release/bench-results.txt
{
  echo "# $(date -u +%FT%TZ) $(uname -srm), $(nproc) cores, load: $(cut -d' ' -f1-3 /proc/loadavg)"
  for b in bench_framer bench_device bench_flood bench_mainwindow bench_startup bench_cover bench_exchange bench_phonebook_tool; do
    echo "## $b"
    QT_QPA_PLATFORM=offscreen "build/release/bench/$b" --benchmark_min_time=1 2>&1 | grep -v '^\*\*\*WARNING'
  done
} | tee "$out"
