#!/bin/sh
# Every line is read before the game starts: a malformed line anywhere stops
# the run before any step plays, and every malformed line is reported at once.
# Usage: malformed_up_front.sh RUNNER
set -u
runner=$1 here=$(dirname "$0")
failed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$runner" "$here/malformed_late.scn" >"$scratch/out" 2>"$scratch/err"
code=$?
printf '%s\n' "$here/malformed_late.scn:8: screen video has no control \"Button9\" to point at" >"$scratch/want"
if [ $code -ne 2 ] || ! cmp -s "$scratch/err" "$scratch/want"; then
  echo "FAIL: malformed_late.scn should exit 2 (it exits $code) and report only its line 8"
  echo "  it said:"; cat "$scratch/err"
  failed=1
fi
if [ -s "$scratch/out" ]; then
  echo "FAIL: malformed_late.scn played its first step (the dump) before reporting the late line"
  failed=1
fi

"$runner" "$here/malformed_lines.scn" >"$scratch/out" 2>"$scratch/err"
code=$?
cat >"$scratch/want" <<WANT
$here/malformed_lines.scn:3: unknown step "jump"
$here/malformed_lines.scn:4: wait needs a number of milliseconds from 0 to 2147483647
$here/included/bad_step.scn:3: unknown step "jump"
$here/malformed_lines.scn:6: expect needs PATH OP VALUE
$here/malformed_lines.scn:7: unknown screen "Form99"
$here/malformed_lines.scn:8: set needs a game variable and a number from -1000000000 to 1000000000
$here/malformed_lines.scn:9: unknown key "Tab" (Enter, Escape or Space)
WANT
if [ $code -ne 2 ] || ! cmp -s "$scratch/err" "$scratch/want"; then
  echo "FAIL: malformed_lines.scn should exit 2 (it exits $code) and report every malformed line, in order:"
  diff "$scratch/want" "$scratch/err" | sed 's/^/  /'
  failed=1
fi
if [ -s "$scratch/out" ]; then
  echo "FAIL: malformed_lines.scn played a step"
  failed=1
fi
[ $failed -eq 0 ] && echo ok
exit $failed
