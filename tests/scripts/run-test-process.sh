#!/usr/bin/env bash
# Runs one test process. The leak checker of the address sanitizer stops every thread at exit to
# look for leaks; now and then its own tracer thread crashes doing so ("Tracer caught signal 11",
# "LeakSanitizer has encountered a fatal error") after every case has passed, and no leak check
# has been made. Only then the process runs once more, so that the leak check is made; a failed
# case, a leak report or any other failure stands as it is.
set -uo pipefail

log=$(mktemp)
trap 'rm -f "$log"' EXIT

"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if [[ $status -ne 0 ]] \
    && grep -q "LeakSanitizer has encountered a fatal error" "$log" \
    && ! grep -q "ERROR: LeakSanitizer: detected memory leaks" "$log" \
    && ! grep -q "^\[  FAILED  \]" "$log" \
    && grep -q "^\[  PASSED  \]" "$log"; then
  echo "run-test-process: the leak checker's tracer crashed after the cases passed; running once more for the leak check"
  "$@"
  status=$?
fi
exit "$status"
