#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dalvena developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package that the build, the tests and the demo need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev-tools qt6-qpa-plugins libgl-dev
  libcups2-dev libusb-1.0-0-dev umockdev libumockdev-dev libldap-dev
  fontconfig libfontconfig-dev fonts-arphic-uming fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth imagemagick
  dpkg-dev strace
  python3-pyatspi at-spi2-core dbus dbus-x11
  libbenchmark-dev
  clang-14 libclang-rt-14-dev clang-format-14
)
# Test-only: the address-book servers that the directory tests start on their own ports (labels
# carddav and ldap), and openssl for their certificates. Never part of what the demo installs.
# Installing slapd also sets up and starts a system server on port 389, which no test uses.
test_only_packages=(
  radicale slapd openssl
)
packages+=("${test_only_packages[@]}")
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
