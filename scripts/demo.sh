#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dalvena developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's main job, as a fax driver would start it: sets up the machine with what the demo
# needs, builds the program, its language bundles, the emulator and job-inspect (no tests, no
# benchmarks), starts the device emulator with a demo phonebook on 127.0.0.1:9100, then opens the
# fax window for job 42. Read the phonebook, pick recipients, tick the cover page and send (or
# cancel); afterwards the job files are shown.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh demo
cmake --preset demo >/dev/null
cmake --build --preset demo -j"$(nproc)"
build=build/demo
export DALVENA_DRIVER_DIR="$PWD/$build/driver"
work=$(mktemp -d)
cp tools/mfp-emulator/demo-phonebook.txt "$work/phonebook.txt"
"$build/tools/mfp-emulator/mfp-emulator" --listen 127.0.0.1:9100 --phonebook "$work/phonebook.txt" \
  --log "$work/emulator.log" > "$work/emulator.out" &
emulator=$!
trap 'kill $emulator 2>/dev/null; wait $emulator 2>/dev/null || true' EXIT
for _ in $(seq 50); do grep -q LISTENING "$work/emulator.out" 2>/dev/null && break; sleep 0.1; done

run=("$build/dalvena" -Demo Fax -1 -0 -42 -127.0.0.1)
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: the fax window needs a desktop session (set DISPLAY)." >&2
  exit 1
fi
set +e
"${run[@]}"
code=$?
set -e
folder="${XDG_DATA_HOME:-$HOME/.local/share}/ORVANE/Fax"
echo "exit code: $code (0 sent, 2 cancelled)"
ls -l "$folder"/42INFO "$folder"/42Cover 2>/dev/null || true
if [ -x "$build/tools/job-inspect/job-inspect" ]; then
  # Read the answer back as the fax driver would (A4, fine: the fields -1 -0 above).
  inspect=("$build/tools/job-inspect/job-inspect" --paper 0 --resolution 1)
  [ -f "$folder/42Cover" ] && inspect+=(--png "$work/42Cover.png")
  "${inspect[@]}" "$folder" 42 || echo "job-inspect found a fault (exit code $?)"
fi
