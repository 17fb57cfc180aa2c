#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs what the build needs on Debian 12 (only
# what is missing), then configures and builds the program into ./build.

set -euo pipefail

TAVRELON_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TAVRELON_BUILD="${TAVRELON_BUILD:-$TAVRELON_ROOT/build}"

# Debian packages: compiler and build tools, CMake, Qt 6 (Widgets, Gui, Xml,
# Test and the offscreen/X11 platform plugins come with qt6-base-dev), and the
# fonts the screens are drawn with.
TAVRELON_PACKAGES=(
  build-essential
  cmake
  qt6-base-dev
  fonts-dejavu-core
  fonts-dejavu-extra
  fonts-liberation2
)

tavrelon_missing_packages() {
  local p missing=()
  for p in "${TAVRELON_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

tavrelon_install_packages() {
  if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    echo "This set-up expects Debian 12 (dpkg and apt-get were not found)." >&2
    echo "Install a C++20 compiler, CMake and Qt 6 (Widgets, Gui, Xml, Test) yourself, then run again." >&2
    return 1
  fi
  local missing
  missing="$(tavrelon_missing_packages)"
  [ -z "$missing" ] && return 0

  local run=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      run=(sudo)
    else
      echo "These packages are missing: $missing" >&2
      echo "Installing them needs root, and sudo is not available." >&2
      echo "Run this script as root, or install them with: apt-get install $missing" >&2
      return 1
    fi
  fi
  echo "Installing: $missing"
  export DEBIAN_FRONTEND=noninteractive
  "${run[@]}" apt-get update
  # shellcheck disable=SC2086
  "${run[@]}" apt-get install -y --no-install-recommends $missing
}

tavrelon_build() {
  local jobs
  jobs="$(nproc 2>/dev/null || echo 2)"
  if [ ! -f "$TAVRELON_BUILD/CMakeCache.txt" ]; then
    # shellcheck disable=SC2086
    cmake -S "$TAVRELON_ROOT" -B "$TAVRELON_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${TAVRELON_CMAKE_ARGS:-}
  fi
  cmake --build "$TAVRELON_BUILD" -j "$jobs"
}
