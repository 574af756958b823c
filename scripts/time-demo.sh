#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dalvena developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the demo as a newcomer meets it: clones the committed HEAD into a temporary folder, runs
# scripts/demo.sh there under Xvfb with ccache off, and prints the seconds from the clone to the
# fax window shown, with the machine's load. The demo is then ended. The set-up is timed too, but
# takes no time on a machine that has the packages already.
# Run it where port 9100 of 127.0.0.1 is free, e.g.:
#   unshare -n sh -c 'ip link set lo up && bash scripts/time-demo.sh'
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in xvfb-run xwininfo; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (bash scripts/setup.sh test)" >&2; exit 1; }
done
work=$(mktemp -d)
demo=
cleanup() {
  [ -z "$demo" ] || kill -TERM -- "-$demo" 2>/dev/null || true
  [ -z "$demo" ] || wait "$demo" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
start=$(date +%s.%N)
git clone -q "$PWD" "$work/dalvena"
# The demo in a process group of its own, so that it ends as a whole; the probe looks for the
# window by its title on the same X server.
export CCACHE_DISABLE=1 XDG_DATA_HOME=$work/data
setsid xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  bash "$1/scripts/demo.sh" >"$2/demo.log" 2>&1 &
  for _ in $(seq 36000); do
    xwininfo -root -tree 2>/dev/null | grep -q "\"Fax Phonebook\"" && { date +%s.%N >"$2/shown"; break; }
    sleep 0.1
  done
  sleep 1' _ "$work/dalvena" "$work" &
demo=$!
while [ ! -f "$work/shown" ]; do
  kill -0 "$demo" 2>/dev/null || { echo "the demo ended before its window showed:" >&2; tail -20 "$work/demo.log" >&2; exit 1; }
  sleep 1
done
shown=$(cat "$work/shown")
awk -v a="$shown" -v b="$start" 'BEGIN { printf "window shown %d s after the clone began\n", a - b }'
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
grep -E '^\[[0-9]+/[0-9]+\]' "$work/demo.log" | tail -n1 | sed 's/^/last build step: /'
