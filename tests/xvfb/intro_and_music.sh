#!/bin/sh
# The intro clip and the music on a real desktop: the real program on Xvfb
# with openbox, driven through the X server's input.
#   intro_and_music.sh BUILD_DIR sound    a private sound server with a null sink
#   intro_and_music.sh BUILD_DIR silent   no sound output at all
# The media layer is loaded while the loading bar runs; once it has prerolled
# the clip, Play is pressed five times in a row: each time the clip's pictures
# move, no error box opens and, with the server, its sound reaches the sink; once more
# after the clip has ended, and the pictures move again. Then a
# music track is double-clicked: heard with the server, a box without.
set -eu
build=$(cd "$1" && pwd)
mode=$2
presses=5
. "$(dirname "$0")/session.sh"
trap end_session EXIT INT TERM

start_desktop
if [ "$mode" = sound ]; then start_sound_server; else no_sound; fi
start_game "$build"

# The title screen; its font notice answered, "Go!" starts the loading bar.
to_the_intro_screen
wait_for 60 clip_ready || fail "the media layer did not get the clip ready before Play"
shot "$intro" 600x440+20+30 before

# Play, five times in a row. The clip's corner (below the buttons) must move.
for press in $(seq $presses); do
    [ "$mode" = sound ] && start_recording "press$press"
    click_at "$intro" 14 15
    moving() { shot "$intro" 600x440+20+30 now && differs before now; }
    wait_for 15 moving || fail "press $press: no picture"
    # Two pictures a second apart differ, once the restarted clip runs.
    moves() { shot "$intro" 600x440+20+30 a && sleep 1 && shot "$intro" 600x440+20+30 b && differs a b; }
    wait_for 15 moves || fail "press $press: the picture does not move"
    no_box || fail "press $press: a box opened"
    result="pictures move"
    if [ "$mode" = sound ]; then
        # The restarted clip's own sound: what came in its first second may
        # still be the clip before it ringing out.
        heard() { level=$(loudest "press$press" 16000); [ "$level" -gt 300 ]; }
        wait_for 15 heard || true
        stop_recording
        level=$(loudest "press$press" 16000)
        [ "$level" -gt 300 ] || fail "press $press: nothing reached the sound server (loudest sample $level)"
        result="$result, sound reaches the sink (loudest sample $level)"
    fi
    say "press $press: $result"
done
# Once the clip has run to its end and stands still, Play starts it again.
still() { shot "$intro" 600x440+20+30 a && sleep 1 && shot "$intro" 600x440+20+30 b && ! differs a b; }
wait_for 30 still || fail "the clip did not come to its end"
click_at "$intro" 14 15
wait_for 15 moves || fail "after the end: the picture does not move"
no_box || fail "after the end: a box opened"
say "after the end: pictures move"
grep -q 'tarnvale: media' "$scratch/game.log" && fail "the media layer reported a failure"

# Into the game: the story notice, then the hall and the music window.
click_at "$intro" 344 12
answer_box
music_up() { w=$(xdotool search --onlyvisible --name '^Перенеси меня$' 2>/dev/null | head -n 1); [ -n "$w" ]; }
wait_for 20 music_up || fail "the music window did not come up"
music=$(xdotool search --onlyvisible --name '^Перенеси меня$' | head -n 1)
wait_for 10 no_box || fail "a box is open before the music plays"
[ "$mode" = sound ] && start_recording track
# The first track: the list lies 24 pixels into the client area, below the
# window's own caption bar (20 pixels with its border).
xdotool mousemove --window "$music" 44 50 click --repeat 2 --delay 80 1
if [ "$mode" = sound ]; then
    heard() { level=$(loudest track); [ "$level" -gt 300 ]; }
    wait_for 15 heard || { stop_recording; fail "the track did not reach the sound server"; }
    stop_recording
    no_box || fail "a box opened while the track played"
    say "track: sound reaches the sink (loudest sample $(loudest track))"
else
    wait_for 15 has_box || fail "no box for a track with no sound output"
    grep -q 'no sound output' "$scratch/game.log" || fail "the box is not the no-sound-output one"
    answer_box
    say "track: the no-sound-output box"
fi
kill -0 "$game" || fail "the game ended"
say "ok"
