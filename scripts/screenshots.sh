#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dalvena developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the pictures in docs/ from the current build, so that they show what the program shows
# now: the main window and the cover dialog in four languages (and the main window made larger,
# in English) and the three cover pages (Qt's offscreen platform), and the main window after a
# read from the emulator (the end-to-end run under Xvfb; left as it is when the accessibility
# packages are missing).
#
#   bash scripts/screenshots.sh [BUILD_DIR]      (default build/dev, configured by the dev preset)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(realpath -m "${1:-build/dev}")
[ -f "$build/CMakeCache.txt" ] || cmake --preset dev
cmake --build "$build" -j2 --target dalvena mfp-emulator test_dialogs_languages test_cover_render

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The same start for every run: no machine language setting, no user data, a fixed locale.
# A full-HD screen: Qt's offscreen default (800 x 800) would shrink the windows to fit it.
mkdir -p "$work"
echo '{"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96}]}' >"$work/screen.json"
export QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json" LC_ALL=C.UTF-8 LANG=C.UTF-8
export XDG_CONFIG_DIRS="$work/config" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export DALVENA_DEBUG_CHANNEL="$work/debug.log" DALVENA_DRIVER_DIR="$build/driver"
mkdir -p "$work/dialogs" "$work/config"

# Each language as its users see it: on a system in that language (the date control follows it).
for pair in enus:en_US de:de_DE ja:ja_JP he:he_IL; do
  lang=${pair%%:*}
  LC_ALL="${pair#*:}.UTF-8" DALVENA_DOCS_OUT="$work/dialogs" \
    "$build/tests/resources/test_dialogs_languages" "everyDialog:kvx3300dalvena$lang.rcc" >"$work/dialogs.log" ||
    { cat "$work/dialogs.log" >&2; exit 1; }
  for shot in main-window main-window-wide cover-dialog; do
    [ "$shot" = main-window-wide ] && [ "$lang" != enus ] && continue # the guide shows one
    [ -f "$work/dialogs/$shot-$lang.png" ] || { echo "no $shot-$lang.png was made" >&2; exit 1; }
    cp "$work/dialogs/$shot-$lang.png" "docs/screenshots/$shot-$lang.png"
  done
done
DALVENA_DOCS_OUT="$root/docs" "$build/tests/cover/test_cover_render" docsImages >"$work/cover.log" ||
  { cat "$work/cover.log" >&2; exit 1; }
echo "docs/screenshots: main window and cover dialog in enus, de, ja, he; docs/: cover pages"

set +e
DALVENA_E2E_SCREENSHOT="$root/docs/screenshots/e2e-main-window.png" \
  bash tests/e2e/run.sh "$build/dalvena" "$build/tools/mfp-emulator/mfp-emulator" -- \
  test_e2e.EndToEnd.test_read_pick_and_send_with_cover >"$work/e2e.log" 2>&1
code=$?
set -e
case $code in
  0) echo "docs/screenshots/e2e-main-window.png: the main window after a read (Xvfb)" ;;
  77) echo "docs/screenshots/e2e-main-window.png left as it is: the end-to-end packages are missing" ;;
  *) cat "$work/e2e.log" >&2; exit "$code" ;;
esac
