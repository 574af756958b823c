#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dalvena developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that the demo or the tests need.
#   bash scripts/setup.sh demo   building the program and running the demo
#   bash scripts/setup.sh test   that, and the tests, hardening, benchmarks and package checks
#                                (the default)
# Safe to run again: apt-get skips what is already there.
set -euo pipefail
kind=${1:-test}

# Both: compilers, CMake and Qt, the libraries the program links or opens, the icon renderer, and
# the fonts the package depends on.
demo_packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libcups2-dev libusb-1.0-0-dev libldap-dev
  fontconfig libfontconfig-dev fonts-arphic-uming fonts-dejavu-core
  librsvg2-bin
)
# The tests only. One group a line, so that lists added by different changes merge cleanly.
test_packages=(
  qt6-l10n-tools qt6-tools-dev-tools
  clang-14 libclang-rt-14-dev clang-format-14
  clang-tidy-14
  libbenchmark-dev
  umockdev libumockdev-dev
  xvfb xauth x11-utils imagemagick strace
  python3-pyatspi at-spi2-core dbus dbus-x11
  fonts-dejavu-extra fonts-ipafont-mincho fonts-nanum fonts-tlwg-norasi
  dpkg-dev lintian appstream desktop-file-utils
  # the address-book servers the directory tests start on their own ports (labels carddav and
  # ldap), and openssl for their certificates; installing slapd also starts a system server on
  # port 389, which no test uses
  radicale slapd openssl
  # the configuration tool that runs docs/fleet.md's playbook (label ansible)
  ansible-core
)

case $kind in
  demo) packages=("${demo_packages[@]}") ;;
  test) packages=("${demo_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: setup.sh [demo|test]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
