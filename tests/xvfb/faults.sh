#!/bin/sh
# Faults brought on the real program on purpose, on Xvfb with openbox and (where
# sound matters) a private PulseAudio server that the test starts and kills.
#   faults.sh BUILD_DIR FAULT
# FAULT is one of:
#   sound_server_killed  the server killed while the clip plays (the clip goes
#                        on as pictures, no box), and while a track plays (the
#                        "no sound output" box, again for the next double-click);
#                        each time started again, and the next Play or
#                        double-click is heard
#   x_server_killed      the X server killed under the game: it ends with a
#                        message and an exit status, never a signal or a core
#   sigterm, sigint      the signal while a track plays: the game ends at once,
#                        its sound stream and temporary files gone with it
#   file_size_limit      a file-size limit below the font's size: the copy's
#                        error box and "Отменено!", and the game goes on
#   broken_font          a truncated font file beside the program: never
#                        installed, the copy's error box and "Отменено!"
#   odd_track_name       a track named in Windows-1251 bytes: listed, and heard
set -eu
build=$(cd "$1" && pwd)
fault=$2
. "$(dirname "$0")/session.sh"
trap end_session EXIT INT TERM

# The game started from its own working folder (the font, the clip and the
# music are looked for there), with a home and a temporary folder of its own.
# `limits` is a shell command run first (a ulimit). SIGINT is given back its
# default action, which the shell takes from what it starts in the background:
# as for a game started from a terminal.
start_game_in() {
    folder=$1 limits=${2:-:}
    mkdir -p "$scratch/home" "$scratch/tmp" "$scratch/runtime"
    chmod 700 "$scratch/runtime"
    (cd "$folder" && eval "$limits" && HOME=$scratch/home XDG_DATA_HOME=$scratch/home/share TMPDIR=$scratch/tmp \
        XDG_RUNTIME_DIR=$scratch/runtime \
        exec env --default-signal=INT "$build/tarnvale") >"$scratch/game.log" 2>&1 &
    game=$!
    started="$started $game"
}
# A working folder like the build's, whose font or music the test replaces.
working_folder() {
    mkdir -p "$scratch/work/Fonts" "$scratch/work/music"
    ln -s "$build/Video" "$scratch/work/Video"
    cp "$build/Fonts/UFICFont.TTF" "$scratch/work/Fonts/"
    for track in "$build"/music/*; do ln -s "$track" "$scratch/work/music/"; done
}
fonts_folder_empty() { [ -z "$(ls -A "$scratch/home/share/fonts" 2>/dev/null)" ]; }
copy_error_box() { [ -n "$(xdotool search --onlyvisible --name '^Ошибка при копировании файла$' 2>/dev/null)" ]; }
ended() { ! kill -0 "$game" 2>/dev/null; }
# A sound server of the test's own, its process id kept to kill it by.
sound_server_up() { start_sound_server; pulse=$(echo "$started" | awk '{ print $NF }'); }
# The sound server's playback streams: their ids, how many.
stream_ids() { LC_ALL=C pactl list short sink-inputs 2>/dev/null | cut -f1; }
streams() { stream_ids | wc -l; }
heard_since() { level=$(loudest "$1"); [ "$level" -gt 300 ]; }
media_lines() { grep -c "tarnvale: media: .*$1" "$scratch/game.log" || true; }

# The font notice, the font's copy failing with the shell's own box, then
# "Отменено!"; the title stays, the fonts folder empty.
expect_refused_copy() {
    wait_for 60 has_box || fail "no font notice"
    answer_box
    wait_for 20 copy_error_box || fail "no copy error box"
    box=$(xdotool search --onlyvisible --name '^Ошибка при копировании файла$' | head -n 1)
    xdotool windowactivate --sync "$box" key --clearmodifiers Return
    wait_for 10 sh -c "! xwininfo -id $box | grep -q IsViewable" || fail "the copy error box did not close"
    wait_for 20 has_box || fail "no \"Отменено!\" after the failed copy"
    answer_box
    kill -0 "$game" || fail "the game ended"
    [ -n "$(windows_of_size 640 480)" ] || fail "the title screen is gone"
    fonts_folder_empty || fail "something was put into the fonts folder: $(ls -A "$scratch/home/share/fonts")"
}

# From the intro screen into the hall: the story notice, then the music window.
to_the_hall() {
    click_at "$intro" 344 12
    answer_box
    music_up() { [ -n "$(xdotool search --onlyvisible --name '^Перенеси меня$' 2>/dev/null)" ]; }
    wait_for 20 music_up || fail "the music window did not come up"
    music=$(xdotool search --onlyvisible --name '^Перенеси меня$' | head -n 1)
    wait_for 10 no_box || fail "a box is open in the hall"
}
# Double-clicks the first track of the list, which lies below the music
# window's own caption bar.
play_first_track() { xdotool mousemove --window "$music" 44 50 click --repeat 2 --delay 80 1; }
# Sound heard is not yet the track under way: its own stream must be running
# on the server (a sink input new since the double-click, no longer corked),
# or the server would be killed while the track is still starting.
running_stream_ids() { LC_ALL=C pactl list sink-inputs 2>/dev/null | awk '/^Sink Input #/ { id = substr($3, 2) } /Corked: no/ { print id }'; }
new_stream_running() {
    for id in $(running_stream_ids); do
        echo "$1" | grep -qx "$id" || return 0
    done
    return 1
}
track_heard() {
    known=$(stream_ids)
    start_recording "$1"
    play_first_track
    wait_for 20 heard_since "$1" || { stop_recording; fail "$1: the track did not reach the sound server"; }
    wait_for 20 new_stream_running "$known" || { stop_recording; fail "$1: the track's own stream is not running on the server"; }
    stop_recording
    no_box || fail "$1: a box opened while the track played"
}

case $fault in
sound_server_killed)
    start_desktop
    sound_server_up
    start_game "$build"
    to_the_intro_screen
    # The clip, heard; the server killed under it: the pictures go on, no box.
    start_recording clip
    click_at "$intro" 14 15
    wait_for 20 heard_since clip || { stop_recording; fail "the clip did not reach the sound server"; }
    stop_recording
    kill -9 "$pulse"
    wait_for 20 sh -c "grep -q 'intro.avi: no sound output' '$scratch/game.log'" || fail "the clip's lost sound output went unnoticed"
    moves() { shot "$intro" 600x440+20+30 a && sleep 1 && shot "$intro" 600x440+20+30 b && differs a b; }
    wait_for 15 moves || fail "the clip's pictures stopped with its sound"
    no_box || fail "a box opened when the clip's sound output went"
    say "server killed during the clip: its pictures go on, no box"
    # A server again: Play is heard.
    sound_server_up
    start_recording clip_again
    click_at "$intro" 14 15
    wait_for 20 heard_since clip_again || { stop_recording; fail "the clip is not heard once a server is back"; }
    stop_recording
    no_box || fail "a box opened when the clip played with the server back"
    say "server back: Play is heard (loudest sample $(loudest clip_again))"
    # A track, heard; the server killed under it: the "no sound output" box.
    to_the_hall
    track_heard track
    kill -9 "$pulse"
    wait_for 20 has_box || fail "no box when the track's sound output went"
    [ "$(media_lines 'Ветер.mp3: no sound output')" -ge 1 ] || fail "the box does not say there is no sound output"
    answer_box
    say "server killed during a track: the \"no sound output\" box"
    # Double-clicked with no server: the same box, not a format error.
    before=$(media_lines 'no sound output')
    play_first_track
    wait_for 20 has_box || fail "no box for a track with the server gone"
    [ "$(media_lines 'no sound output')" -gt "$before" ] || fail "the second box does not say there is no sound output"
    grep -q 'Формат\|not supported' "$scratch/game.log" && fail "a lost sound server was reported as a format error"
    answer_box
    say "double-click with the server gone: the \"no sound output\" box again"
    sound_server_up
    track_heard track_again
    say "server back: the double-clicked track is heard (loudest sample $(loudest track_again))"
    ;;
x_server_killed)
    start_desktop
    no_sound
    start_game "$build"
    to_the_intro_screen
    to_the_hall
    kill -9 "$xvfb"
    wait_for 30 ended || fail "the game goes on without its X server"
    status=0
    wait "$game" || status=$?
    [ "$status" -gt 0 ] && [ "$status" -lt 128 ] || fail "the game ended with status $status (a signal, or success)"
    grep -q . "$scratch/game.log" || fail "the game ended without a word"
    ls "$build"/core* "$scratch"/home/core* 2>/dev/null && fail "a core was left"
    say "X server killed: the game ended with status $status and said: $(tail -n 1 "$scratch/game.log")"
    ;;
sigterm|sigint)
    signal=$(echo "$fault" | cut -c4- | tr a-z A-Z)
    start_desktop
    start_sound_server
    start_game_in "$build"
    to_the_intro_screen
    to_the_hall
    track_heard track
    [ "$(streams)" -ge 1 ] || fail "no stream to the sound server while the track plays"
    kill "-$signal" "$game"
    wait_for 10 ended || fail "the game did not end at once on SIG$signal"
    status=0
    wait "$game" || status=$?
    wait_for 10 sh -c "[ \$(pactl list short sink-inputs | wc -l) -eq 0 ]" || fail "a sound stream was left at the server"
    [ -z "$(ls -A "$scratch/tmp")" ] || fail "temporary files were left: $(ls -A "$scratch/tmp")"
    ls "$scratch/home/share/fonts" | grep -qv '^UFICFont.TTF$' && fail "a partial file was left in the fonts folder"
    say "SIG$signal during a track: ended (status $status), no stream, nothing left behind"
    ;;
file_size_limit)
    start_desktop
    no_sound
    # 64 blocks of 512 bytes: less than the font.
    start_game_in "$build" "ulimit -f 64"
    expect_refused_copy
    say "file-size limit: the copy's error box, \"Отменено!\", the game goes on"
    ;;
broken_font)
    start_desktop
    no_sound
    working_folder
    head -c 60000 "$build/Fonts/UFICFont.TTF" >"$scratch/work/Fonts/UFICFont.TTF"
    start_game_in "$scratch/work"
    expect_refused_copy
    say "truncated font: refused with the copy's error box and \"Отменено!\", nothing installed"
    ;;
odd_track_name)
    start_desktop
    start_sound_server
    working_folder
    rm "$scratch/work/music/"*
    # "Ветер.mp3" in Windows-1251: made here, as git keeps no such names.
    cp "$build/music/Ветер.mp3" "$scratch/work/music/$(printf '\302\345\362\345\360.mp3')"
    start_game_in "$scratch/work"
    to_the_intro_screen
    to_the_hall
    track_heard track
    say "a Windows-1251 track name: listed, and heard (loudest sample $(loudest track))"
    ;;
*)
    fail "unknown fault $fault"
    ;;
esac
kill -0 "$game" 2>/dev/null || case $fault in x_server_killed|sigterm|sigint) ;; *) fail "the game ended" ;; esac
say "ok"
