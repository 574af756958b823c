#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dalvena developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the end-to-end tests: the real dalvena program under a virtual X display, on a private
# D-Bus session with the accessibility bus, driven through AT-SPI like a screen reader would.
#
#   bash tests/e2e/run.sh [PROGRAM [EMULATOR]] [-- unittest arguments]
#
# PROGRAM defaults to $DALVENA_E2E_PROGRAM, then build/release/dalvena, then build/dev/dalvena;
# EMULATOR to $DALVENA_E2E_EMULATOR, then the mfp-emulator of the same build tree.
# Exit code 77 means the accessibility packages are missing (CTest counts it as skipped).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

program=${DALVENA_E2E_PROGRAM:-}
emulator=${DALVENA_E2E_EMULATOR:-}
if [ $# -gt 0 ] && [ "$1" != "--" ]; then program=$1; shift; fi
if [ $# -gt 0 ] && [ "$1" != "--" ]; then emulator=$1; shift; fi
[ "${1:-}" = "--" ] && shift
if [ -z "$program" ]; then
  for p in "$root/build/release/dalvena" "$root/build/dev/dalvena"; do
    [ -x "$p" ] && { program=$p; break; }
  done
fi
if [ -z "$emulator" ] && [ -n "$program" ]; then
  # Beside the program in a build tree, or in the same bin folder of an install prefix.
  for e in "$(dirname "$program")/tools/mfp-emulator/mfp-emulator" "$(dirname "$program")/mfp-emulator"; do
    [ -x "$e" ] && { emulator=$e; break; }
  done
fi
if [ -z "$program" ] || [ ! -x "$program" ]; then
  echo "e2e: no dalvena program found (set DALVENA_E2E_PROGRAM or pass its path)" >&2
  exit 1
fi
program=$(realpath "$program")
if [ ! -x "$emulator" ]; then
  echo "e2e: no mfp-emulator at '$emulator' (set DALVENA_E2E_EMULATOR or pass its path)" >&2
  exit 1
fi
emulator=$(realpath "$emulator")

# The distribution's Python, which is where python3-pyatspi lives.
python=/usr/bin/python3
missing=()
[ -x "$python" ] && "$python" -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v dbus-run-session >/dev/null || missing+=(dbus)
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi2-core)
if [ ${#missing[@]} -gt 0 ]; then
  echo "e2e: SKIPPED, missing packages: ${missing[*]} (bash scripts/setup.sh installs them)" >&2
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/dalvena-e2e.XXXXXX")
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A free display number, chosen by the server itself.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "e2e: Xvfb did not start within 10 s" >&2; exit 1; }

display=$(head -n1 "$work/display")
# The number comes before the server accepts connections; wait for its socket.
for _ in $(seq 100); do
  "$python" -c 'import socket,sys; socket.socket(socket.AF_UNIX).connect(sys.argv[1])' \
    "/tmp/.X11-unix/X$display" 2>/dev/null && break
  sleep 0.1
done
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
export QT_ACCESSIBILITY=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
export LC_ALL=C.UTF-8 LANG=C.UTF-8
export DALVENA_CODEPAGE=1252
# No machine-wide language setting of this computer reaches the program.
mkdir -p "$work/xdg-config"
export XDG_CONFIG_DIRS="$work/xdg-config" XDG_CONFIG_HOME="$work/xdg-config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
if [ -z "${DALVENA_DRIVER_DIR:-}" ] && [ -d "$(dirname "$program")/driver" ]; then
  export DALVENA_DRIVER_DIR="$(dirname "$program")/driver"
fi
export DALVENA_E2E_PROGRAM=$program DALVENA_E2E_EMULATOR=$emulator
export DALVENA_E2E_PHONEBOOK="$root/tools/mfp-emulator/demo-phonebook.txt"
export DALVENA_E2E_TEMPLATES="$root/resources/dialogs.json"
export PYTHONDONTWRITEBYTECODE=1

start=$SECONDS
cd "$here"
set +e
# The session bus activates the accessibility bus (org.a11y.Bus) on the first request.
dbus-run-session -- timeout -k 10 540 "$python" -W ignore::DeprecationWarning -m unittest -v "${@:-test_e2e}"
code=$?
set -e
echo "e2e: finished in $((SECONDS - start)) s (exit code $code)"
exit "$code"
