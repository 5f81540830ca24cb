#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages the build and the tests need that are missing
# (openbox: the window manager the tests of real windows run under Xvfb; bsdutils: `script`,
# the pseudo-terminal the server tests' stand-in terminal gives the engine; the X client
# libraries: the start-up benchmark's watcher of first frames and the tests of real windows).
#
# `install-deps.sh windows` installs instead what the Windows build's tests need: the
# MinGW-w64 cross compiler, GoogleTest's source, Wine, and the locale sources for the code
# pages the tests run in.
set -euo pipefail
if [ "${1:-}" = windows ]; then
  packages=(cmake ninja-build make googletest g++-mingw-w64-x86-64-posix wine64 locales)
else
  packages=(cmake ninja-build g++ make pkg-config
            libgtest-dev libgmock-dev googletest libbenchmark-dev
            qt6-base-dev qt6-multimedia-dev libgl-dev
            xvfb xauth openbox bsdutils
            libx11-dev libxdamage-dev libxext-dev libxtst-dev libxcb1-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
