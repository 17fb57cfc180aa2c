#!/usr/bin/env bash
# Installs what is missing, builds Tavrelon and runs every test (offscreen).
set -euo pipefail
source "$(cd "$(dirname "$0")" && pwd)/scripts/setup.sh"

tavrelon_install_packages
tavrelon_build

cd "$TAVRELON_BUILD"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)" "$@"
