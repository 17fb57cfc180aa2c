#!/usr/bin/env bash
# Installs what is missing, builds Tavrelon and starts it.
set -euo pipefail
source "$(cd "$(dirname "$0")" && pwd)/scripts/setup.sh"

tavrelon_install_packages
tavrelon_build

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: start Tavrelon from a desktop session, or under xvfb-run." >&2
  exit 1
fi
cd "$TAVRELON_BUILD"
exec ./tavrelon "$@"
