#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dalvena developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening runs of CI: every test under the address and undefined-behaviour sanitizers, the
# device link's thread tests under ThreadSanitizer, and each fuzz target for a fixed time on its
# corpus. Expects scripts/setup.sh to have run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
fuzz_seconds=${DALVENA_FUZZ_SECONDS:-60}

echo "== address and undefined-behaviour sanitizers"
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs" -LE "e2e|install"

echo "== thread sanitizer (device link threads)"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j"$jobs" --target mfp-emulator test_sync test_transport_network test_transport_usb \
  test_transport_receivequeue test_sync_core
ctest --preset tsan

echo "== fuzzing, ${fuzz_seconds}s per target"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs" --target fuzz_device_stream fuzz_exchange fuzz_csv
# The CSV reader must stay linear whatever the shape of its input: a per-input time limit.
for target in device_stream exchange csv; do
  corpus=$(mktemp -d)
  limits=(-max_len=32768)
  [ "$target" = csv ] && limits=(-max_len=65536 -timeout=2)
  build/fuzz/fuzz/fuzz_$target -max_total_time="$fuzz_seconds" "${limits[@]}" -print_final_stats=1 \
    "$corpus" "fuzz/corpus/$target" 2>&1 | tail -n 12
  rm -rf "$corpus"
done
