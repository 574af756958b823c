#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dalvena developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The package checks of CI: the desktop entry and the AppStream metainfo checked by their own
# validators, then the Debian package built by scripts/package.sh against Debian's policy
# (lintian: no error and no warning). Expects scripts/setup.sh test to have run.
set -euo pipefail
cd "$(dirname "$0")/.."
desktop-file-validate packaging/dalvena.desktop
appstreamcli validate --no-net --pedantic packaging/org.example.dalvena.metainfo.xml
bash scripts/package.sh >/dev/null
deb=$(ls build/release/dalvena_*.deb)
# Root runs lintian only when told so (CI runs as root).
allow_root=()
[ "$(id -u)" -ne 0 ] || allow_root=(--allow-root)
lintian "${allow_root[@]}" --fail-on error,warning --display-info "$deb"
echo "lintian: no error and no warning on $deb"
