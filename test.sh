#!/usr/bin/env bash
# Same set-up as play.sh, then the whole suite headless: a Release build, an
# AddressSanitizer/UndefinedBehaviorSanitizer build, and the thread tests under ThreadSanitizer.
set -euo pipefail
EXTRA_PACKAGES=(xvfb openbox weston)  # the desktop tests run the game on a real X server and on weston
source "$(dirname "${BASH_SOURCE[0]}")/tools/setup.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1

configure build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$JOBS"
(cd build && ctest --output-on-failure -j"$JOBS" --timeout 600)

configure build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRUSQUELO_SANITIZE=ON
cmake --build build-asan -j"$JOBS"
(cd build-asan && ctest --output-on-failure -j"$JOBS" --timeout 1200)

if compgen -G "tests/sound/*.cpp" >/dev/null; then
  configure build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRUSQUELO_TSAN=ON
  cmake --build build-tsan -j"$JOBS" --target test_sound
  (cd build-tsan && ctest --output-on-failure -j"$JOBS" --timeout 1200 -R 'Silbido')
fi
