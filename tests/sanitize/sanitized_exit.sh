#!/usr/bin/env bash
# Under the sanitizers, with the options scripts/test uses and no suppression file given: the program, closed as a
# window manager closes it, must end with status 0 and no leak report, while the probe's own leak of 77 bytes is
# reported, alone.
# usage: sanitized_exit.sh PROGRAM PROBE
set -euo pipefail
program="$1"
probe="$2"
. "$(dirname "${BASH_SOURCE[0]}")/../support/private_x.sh"
private_x sanitized_exit xdotool
export SDL_VIDEODRIVER=x11 HOME="$work" XDG_RUNTIME_DIR="$work"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
unset LSAN_OPTIONS

# The program: up to its first frames, then SIGTERM, which SDL turns into the quit a closed window gives.
"$program" --screen 800x480 >"$work/out" 2>"$work/err" &
app=$!
timeout 60 xdotool search --sync --name '^Vesk$' >/dev/null ||
  { echo "sanitized_exit: no window" >&2; cat "$work/err" >&2; exit 1; }
sleep 3
kill -TERM "$app"
status=0
wait "$app" || status=$?
app=""
if [ "$status" -ne 0 ] || grep -q "LeakSanitizer" "$work/err"; then
  echo "sanitized_exit: the program ended with status $status:" >&2
  cat "$work/err" >&2
  exit 1
fi

status=0
"$probe" >"$work/out" 2>"$work/err" || status=$?
if [ "$status" -eq 0 ] || ! grep -q "SUMMARY: AddressSanitizer: 77 byte(s) leaked in 1 allocation(s)" "$work/err"; then
  echo "sanitized_exit: the probe's own leak was not reported alone (status $status):" >&2
  cat "$work/err" >&2
  exit 1
fi
echo "sanitized_exit: ok"
