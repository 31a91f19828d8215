#!/bin/sh
# One scenario twice: headless, then in real mode on a desktop of its own
# (Xvfb, openbox, a private sound server with a null sink), with the runner
# checking after every step that the window system stacks the screens as the
# game does. Both runs must pass and end in the same state.
#   real_scenario.sh BUILD_DIR SCENARIO
# Exits 77 (skipped) for a scenario that says it cannot run in real time.
build=$1
scenario=$2
. "$(dirname "$0")/session.sh"
trap end_session EXIT INT TERM
cd "$build" || fail "no build folder $build"

./tarnvale-scenario --final-dump "$scratch/headless.json" "$scenario" >"$scratch/headless.log" 2>&1 ||
    { cat "$scratch/headless.log"; fail "the headless run fails"; }

start_desktop
start_sound_server
./tarnvale-scenario --real --final-dump "$scratch/real.json" "$scenario" >"$scratch/real.log" 2>&1
code=$?
if [ "$code" -eq 77 ]; then
    cat "$scratch/real.log"
    exit 77
fi
if [ "$code" -ne 0 ]; then
    tail -n 40 "$scratch/real.log"
    fail "the real run fails (exit $code)"
fi
./tarnvale-compare-dumps "$scratch/headless.json" "$scratch/real.json" ||
    fail "the headless and the real run end in different states"
say "PASS: $(basename "$scenario") ends the same headless and on a real desktop"
