#!/usr/bin/env bash
# Same set-up as play.sh, then the whole suite headless: a Release build, an
# AddressSanitizer/UndefinedBehaviorSanitizer build, and the thread tests under ThreadSanitizer.
set -euo pipefail
EXTRA_PACKAGES=(xvfb openbox weston)  # the desktop tests run the game on a real X server and on weston
source "$(dirname "${BASH_SOURCE[0]}")/tools/setup.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1

# ctest says of a skipped test only "(Skipped)": each one's reason, as the test gave it, on a line
# of its own after the run, whether the run passed or not.
skipped() { # build dir
  local log="$1/Testing/Temporary/LastTest.log"
  [ -f "$log" ] || return 0
  awk '
    /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); taking = 0; next }
    /: Skipped$/ { taking = 1; why = ""; next }
    taking && index($0, "[  SKIPPED ] " name " (") == 1 {
      if (!shown++) print "Why they were skipped:"
      print "\t" name ": " (why == "" ? "no reason given" : why)
      taking = 0; next
    }
    taking && NF { why = why (why == "" ? "" : " ") $0 }
  ' "$log"
}
run_tests() { # build dir, ctest arguments...
  local dir="$1" status=0
  shift
  (cd "$dir" && ctest --output-on-failure -j"$JOBS" "$@") || status=$?
  skipped "$dir"
  return "$status"
}

configure build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$JOBS"
run_tests build --timeout 600

configure build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRUSQUELO_SANITIZE=ON
cmake --build build-asan -j"$JOBS"
run_tests build-asan --timeout 1200

if compgen -G "tests/sound/*.cpp" >/dev/null; then
  configure build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRUSQUELO_TSAN=ON
  cmake --build build-tsan -j"$JOBS" --target test_sound
  run_tests build-tsan --timeout 1200 -R 'Silbido'
fi
