#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dalvena developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the release preset for an installation under /usr and makes the Debian package
# build/release/dalvena_<version>-1_<arch>.deb. Install it with: sudo apt-get install ./build/release/dalvena_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh demo
cmake --preset release -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
# Only what the package holds; the tests and benchmarks of the preset are not needed for it.
cmake --build --preset release -j"${JOBS:-$(nproc)}" \
  --target dalvena dalvena-phonebook dalvena_bundles dalvena_icons dalvena_man mfp-emulator job-inspect
cd build/release
rm -f dalvena_*.deb
cpack -G DEB
for deb in dalvena_*.deb; do
  dpkg-deb -I "$deb"
  echo "$PWD/$deb"
done
