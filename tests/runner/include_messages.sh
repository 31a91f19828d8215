#!/bin/sh
# A fault in an included file, or in an include itself, is reported at the
# file and line where it stands, so the reader goes straight to it.
# Usage: include_messages.sh RUNNER
set -u
runner=$1 here=$(dirname "$0")
failed=0
check() {  # CASE MESSAGE
  out=$("$runner" "$here/$1" 2>&1 >/dev/null)
  if ! printf '%s\n' "$out" | grep -qF -- "$2"; then
    echo "FAIL: $1 should report: $2"
    echo "  it said: $out"
    failed=1
  fi
}
check include_missing.scn "include_missing.scn:3: include included/no_such_steps.scn: cannot read"
check include_nothing.scn "include_nothing.scn:3: include needs a file name"
check include_cycle.scn "cycle_b.scn:3: include cycle_a.scn: an include cycle (include_cycle.scn -> cycle_a.scn -> cycle_b.scn -> cycle_a.scn)"
check include_bad_step_inside.scn 'included/bad_step.scn:3: unknown step "jump"'
check include_failing_expect_inside.scn "included/wrong_expect.scn:1: expect stack = [\"video\"] failed"
[ $failed -eq 0 ] && echo ok
exit $failed
