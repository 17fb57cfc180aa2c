#!/usr/bin/env bash
# Installs what is missing, builds Tavrelon and runs every test (offscreen).
#
#   ./test.sh [ctest arguments]             the normal build, in build/
#   ./test.sh --sanitize [ctest arguments]  a build with AddressSanitizer and
#                                           UndefinedBehaviorSanitizer (leak checks on),
#                                           in build-sanitize/; any report fails its test
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"

sanitize=0
if [ "${1:-}" = "--sanitize" ]; then
  sanitize=1
  shift
  export TAVRELON_BUILD="${TAVRELON_BUILD:-$root/build-sanitize}"
  export TAVRELON_CMAKE_ARGS="-DTAVRELON_SANITIZE=ON -DTAVRELON_BUILD_BENCH=OFF"
fi

source "$root/scripts/setup.sh"

tavrelon_install_packages
tavrelon_build

cd "$TAVRELON_BUILD"
export QT_QPA_PLATFORM=offscreen
if [ "$sanitize" = 1 ]; then
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$root/scripts/ubsan.supp"
fi
ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)" "$@"
