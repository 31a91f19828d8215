#!/bin/sh
# A play session recorded on a real desktop (Xvfb, openbox, a private sound
# server) with `tarnvale-scenario --record`, driven through the X server as a
# player would (xdotool): the title and a typed name, the intro, the hall, the
# dwarf's dialogue, Tanya's loan, the map's trip to the bar and back, with the
# coin notice of the way back left open while the trip ticks on under it;
# Ctrl+C ends the recording. The file is then replayed headless and in real
# mode: both pass their own `expect` lines and end in the same state. A session
# killed mid-run and an empty one still give files that replay.
#   record_and_replay.sh BUILD_DIR
build=$1
. "$(dirname "$0")/session.sh"
trap end_session EXIT INT TERM
cd "$build" || fail "no build folder $build"
record=$scratch/session.scn

# Where each control's middle is on the desktop, from a headless run that
# creates every screen (the real screens take the same places).
printf 'include %s\n' "$(cd "$(dirname "$0")/../scenarios/common" && pwd)/into_the_hall.scn" >"$scratch/layout.scn"
./tarnvale-scenario --final-dump "$scratch/layout.json" "$scratch/layout.scn" >/dev/null 2>&1 || fail "no layout dump"
point() {
    jq -r --arg s "$1" --arg c "$2" '.screens[$s] as $f | $f.controls[$c] as $k |
        "\($f.left + $k.left + ($k.width / 2 | floor)) \($f.top + $k.top + ($k.height / 2 | floor))"' "$scratch/layout.json"
}

# The game's front window: the top-most shown one of its windows in the
# window manager's stacking.
front() {
    for w in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g'); do
        xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -q "= $game\$" &&
            xwininfo -id "$w" 2>/dev/null | grep -q IsViewable && echo "$w"
    done | tail -n 1
}
front_is_not() { f=$(front); [ -n "$f" ] && [ "$f" != "$1" ]; }
# The recording's last step; how often a step is in it so far.
last_step() { grep -v '^#' "$record" | grep -v '^wait ' | grep -v '^$' | tail -n 1; }
times_recorded() { if [ -f "$record" ]; then grep -cx "$1" "$record"; else echo 0; fi; }
recorded_more_than() { [ "$(times_recorded "$1")" -gt "$2" ]; }

# Clicks a control as the player does, and waits until the recorder has
# written the click (the game has had it); with `new`, also until another
# window has come to the front.
click() {
    before=$(front)
    set -- "$1" "$2" "${3:-}"
    xy=$(point "$1" "$2")
    [ -n "$xy" ] && [ "$xy" != "null null" ] || fail "no control $1.$2"
    count=$(times_recorded "click $1.$2")
    # shellcheck disable=SC2086
    xdotool mousemove $xy click 1
    wait_for 30 recorded_more_than "click $1.$2" "$count" || fail "the recorder did not write click $1.$2 (last: $(last_step))"
    if [ "$3" = new ]; then
        wait_for 30 front_is_not "$before" || fail "nothing came to the front after $1.$2"
    fi
}
ok() {
    count=$(times_recorded ok)
    answer_box
    wait_for 30 recorded_more_than ok "$count" || fail "the recorder did not write the box's ok (last: $(last_step))"
}

start_desktop
start_sound_server
mkdir -p "$scratch/home"
HOME=$scratch/home ./tarnvale-scenario --record "$record" >"$scratch/game.log" 2>&1 &
game=$!
started="$started $game"

# The title: its font notice, a name, the loading bar; the intro skipped and
# the story read.
ok
click Form1 Edit1
# Latin letters: xdotool types a letter the keyboard map lacks (Cyrillic) by
# remapping a key for it, and on a busy machine such a letter can be lost.
xdotool type --delay 150 'Yan'
wait_for 30 sh -c "grep '^type ' '$record' | cut -c6- | tr -d '\n' | grep -qx 'Yan'" || fail "the name was not recorded"
title=$(front)
click Form1 XPButton1
wait_for 60 front_is_not "$title" || fail "the intro did not come up"
click video SpeedButton1
ok
# The dwarf, then Tanya four times for the loan, the dwarf again.
click Form2 Image2 new
click Form3 Label2
click Form3 Label4 new
click Form2 SpeedButton2 new
for visit in 1 2 3; do
    click can Image2 new
    click Form7 Label4 new
done
click can Image2 new
click Form7 Label1 new
click mess SpeedButton1 new
click Form7 Label4 new
click can SpeedButton1 new
click Form2 Image2 new
click Form3 Label4 new
# The map: to the bar (the fall), and back, the coin notice open a while.
click Form2 SpeedButton2 new
click can SpeedButton3 new
click pust SpeedButton3
wait_for 60 has_box || fail "no notice at the end of the trip to the bar"
ok
click barh SpeedButton1 new
map=$(front)
click pust SpeedButton1
wait_for 60 has_box || fail "no coin notice on the way to the restaurant"
# The trip goes on under the notice: the map's progress bar moves.
bar=$(jq -r '.screens.pust as $f | $f.controls.ProgressBar1 as $b |
    "\($b.width)x\($b.height)+\($f.left + $b.left)+\($f.top + $b.top)"' "$scratch/layout.json")
import -window root -crop "$bar" +repage "$scratch/bar_under_box.png"
bar_moved() {
    import -window root -crop "$bar" +repage "$scratch/bar_now.png" &&
        [ "$(compare -metric AE "$scratch/bar_under_box.png" "$scratch/bar_now.png" null: 2>&1 | cut -d' ' -f1)" -gt 0 ]
}
wait_for 30 bar_moved || fail "the trip did not tick on under the coin notice"
has_box || fail "the coin notice closed by itself"
ok
wait_for 60 front_is_not "$map" || fail "the trip back did not end"
kill -INT "$game"
wait_for 30 sh -c "! kill -0 $game" || fail "the recorder did not stop on Ctrl+C"
grep -q '^# The state when the recording was stopped' "$record" || fail "no final state in the recording"
cp "$record" "$build/last_recording.scn" 2>/dev/null || true

# Both replays pass the recording's own expectations and end alike.
./tarnvale-scenario --final-dump "$scratch/headless.json" "$record" >"$scratch/headless.log" 2>&1 ||
    { cat "$scratch/headless.log"; cat "$record"; fail "the headless replay fails"; }
./tarnvale-scenario --real --final-dump "$scratch/real.json" "$record" >"$scratch/real.log" 2>&1 ||
    { tail -n 40 "$scratch/real.log"; cat "$record"; fail "the real replay fails"; }
./tarnvale-compare-dumps "$scratch/headless.json" "$scratch/real.json" ||
    fail "the headless and the real replay end in different states"
say "PASS: a recorded session of $(grep -c -v -e '^#' -e '^$' -e '^wait ' -e '^expect ' "$record") inputs replays alike headless and on a real desktop"

# Killed mid-run: the steps so far are a scenario.
killed=$scratch/killed.scn
HOME=$scratch/home ./tarnvale-scenario --record "$killed" >"$scratch/game.log" 2>&1 &
game=$!
started="$started $game"
record=$killed
ok
click Form1 Edit1
kill -KILL "$game"
wait "$game" 2>/dev/null
./tarnvale-scenario "$killed" >"$scratch/killed.log" 2>&1 || { cat "$scratch/killed.log" "$killed"; fail "a recording cut short does not replay"; }

# Stopped before any input: the font notice still open.
empty=$scratch/empty.scn
HOME=$scratch/home ./tarnvale-scenario --record "$empty" >"$scratch/game.log" 2>&1 &
game=$!
started="$started $game"
wait_for 60 has_box || fail "no font notice"
kill -INT "$game"
wait_for 30 sh -c "! kill -0 $game" || fail "the recorder did not stop on Ctrl+C"
grep -q '^expect boxes = \[{"kind":"notice"' "$empty" || { cat "$empty"; fail "the empty session does not end with the font notice open"; }
./tarnvale-scenario "$empty" >"$scratch/empty.log" 2>&1 || { cat "$scratch/empty.log" "$empty"; fail "an empty recording does not replay"; }

# Closed from the task bar after the font notice: the program's end ends the recording.
closed=$scratch/closed.scn
HOME=$scratch/home ./tarnvale-scenario --record "$closed" >"$scratch/game.log" 2>&1 &
game=$!
started="$started $game"
record=$closed
ok
# The task-bar entry: the game's one managed window kept minimised.
entry_window() {
    for w in $(xprop -root _NET_CLIENT_LIST | sed 's/.*#//; s/,/ /g'); do
        xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -q "= $game\$" &&
            xprop -id "$w" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_HIDDEN && echo "$w"
    done | head -n 1
}
has_entry() { [ -n "$(entry_window)" ]; }
wait_for 30 has_entry || fail "no task-bar entry"
entry=$(entry_window)
wmctrl -i -c "$entry"
wait_for 30 sh -c "! kill -0 $game" || fail "the program did not end when closed from the task bar"
grep -qx 'close Form1' "$closed" && grep -qx 'expect running = false' "$closed" ||
    { cat "$closed"; fail "the recording does not end with the close"; }
./tarnvale-scenario "$closed" >"$scratch/closed.log" 2>&1 || { cat "$scratch/closed.log" "$closed"; fail "a session closed from the task bar does not replay"; }
say "PASS: recordings cut short, empty and closed from the task bar replay"
