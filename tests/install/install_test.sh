#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dalvena developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build tree into a temporary prefix, checks the layout, starts the installed program
# without DALVENA_DRIVER_DIR in German and checks that it opens the German bundle of the installed
# driver files folder, then reads job files with the installed job-inspect.
# Usage: install_test.sh <build-dir>       (install into a temporary prefix)
#        install_test.sh --prefix <dir>    (check an existing installation, e.g. /usr from the .deb)
set -euo pipefail
if ! command -v strace >/dev/null; then
  echo "SKIP: strace is missing (bash scripts/setup.sh)"
  exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "$1" = --prefix ]; then
  prefix=$2
else
  prefix=$tmp/prefix
  cmake --install "$1" --prefix "$prefix" >"$tmp/install.log"
fi
etc=$prefix/etc
[ "$prefix" = /usr ] && etc=/etc
driver=$prefix/share/dalvena/driver/3
for f in bin/dalvena bin/dalvena-phonebook bin/mfp-emulator bin/job-inspect \
  share/dalvena/driver/3/kvx3300dalvenaenus.rcc share/dalvena/driver/3/kvx3300dalvenade.rcc \
  share/dalvena/driver/3/kvx3300faxde.html share/dalvena/driver/3/60-dalvena-songti.conf \
  share/fontconfig/conf.avail/60-dalvena-songti.conf \
  share/applications/dalvena.desktop share/metainfo/org.example.dalvena.metainfo.xml \
  share/icons/hicolor/scalable/apps/dalvena.svg \
  share/man/man1/dalvena.1.gz share/man/man1/dalvena-phonebook.1.gz share/man/man1/job-inspect.1.gz \
  share/man/man1/mfp-emulator.1.gz \
  share/dalvena/demo-phonebook.txt lib/udev/rules.d/60-dalvena-usb-printer.rules; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
[ -L "$etc/fonts/conf.d/60-dalvena-songti.conf" ] && [ -f "$etc/fonts/conf.d/60-dalvena-songti.conf" ] ||
  fail "the fontconfig alias in $etc/fonts/conf.d is no link to the installed file"
# Every hicolor size, each PNG as large as its folder says (the width and height of its header).
for size in 16 22 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/dalvena.png
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  [ "$(od -An -tu4 --endian=big -j16 -N8 "$png" | xargs)" = "$size $size" ] ||
    fail "$png is not $size by $size pixels"
done
[ "$(ls "$driver"/kvx3300dalvena*.rcc | wc -l)" -eq 12 ] || fail "not 12 bundles in $driver"
[ "$(ls "$driver"/kvx3300fax*.html | wc -l)" -eq 12 ] || fail "not 12 help files in $driver"

# The installed program, German locale, no driver folder given: it must open the installed bundle.
mkdir -p "$tmp/home"
(
  unset DALVENA_DRIVER_DIR LANGUAGE LC_MESSAGES LANG
  export HOME=$tmp/home XDG_DATA_HOME=$tmp/home/data XDG_CONFIG_HOME=$tmp/home/config
  export LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen DALVENA_DEBUG_CHANNEL=$tmp/debug.log
  exec strace -f -qq -e trace=openat -o "$tmp/trace" "$prefix/bin/dalvena" -Test Fax -1 -0 -7 -127.0.0.1
) &
tracer=$!
for _ in $(seq 600); do
  grep -q "CommandLine = " "$tmp/debug.log" 2>/dev/null && break
  kill -0 "$tracer" 2>/dev/null || break
  sleep 0.1
done
sleep 0.5
# The first process in the trace is the program itself.
pid=$(head -n1 "$tmp/trace" | cut -d' ' -f1)
kill -TERM "$pid" 2>/dev/null || true
wait "$tracer" || true
grep -q "CommandLine = " "$tmp/debug.log" || fail "the installed program did not start: $(cat "$tmp/debug.log" 2>/dev/null)"
grep -E "openat\(.*\"$driver/kvx3300dalvenade\.rcc\".* = [0-9]+$" "$tmp/trace" >/dev/null ||
  fail "the German bundle was not opened from $driver"
echo "installed dalvena opened $driver/kvx3300dalvenade.rcc"

# The installed job-inspect on a cancelled, a sent and a faulty job.
inspect=$prefix/bin/job-inspect
jobs=$tmp/jobs
mkdir -p "$jobs"
: >"$jobs/1INFO"
"$inspect" "$jobs" 1 | grep -qx "cancelled (empty answer)" || fail "empty answer not reported"
slot() { printf '%s' "$1"; head -c $((32 - ${#1})) /dev/zero; }
{ printf '000000-FAXINFO-00001\002'; slot 0123; slot 456; printf '\001'; slot 2Cover; } >"$jobs/2INFO"
head -c $((1728 * 2287)) /dev/zero | tr '\0' '\377' >"$jobs/2Cover"
out=$("$inspect" --png "$tmp/2.png" "$jobs" 2) || fail "job 2 refused: $out"
grep -qx "  2: 456" <<<"$out" || fail "job 2 numbers: $out"
[ -s "$tmp/2.png" ] || fail "no PNG written"
printf 'x' | dd of="$jobs/2Cover" bs=1 seek=1000 conv=notrunc 2>/dev/null
if "$inspect" "$jobs" 2 >/dev/null 2>&1; then fail "a cover byte other than 0 and 255 was accepted"; fi
head -c 100 /dev/zero >"$jobs/2Cover"
if "$inspect" "$jobs" 2 >/dev/null 2>&1; then fail "a short cover file was accepted"; fi
if "$inspect" "$jobs" 3 >/dev/null 2>&1; then fail "a missing job file was accepted"; fi
echo "installed job-inspect reads cancelled, sent and faulty jobs"
