#!/bin/sh
# The media layer is loaded while the loading bar runs: the title and the name
# entry come up without Qt Multimedia in the process; once "Go!" is pressed,
# the media plugin, GStreamer and the intro clip's demuxer and decoder are
# loaded before anyone presses Play, and Play then shows the clip at once.
# A game without its media plugin shows nothing of it until Play, which brings
# the error box, as it always did.
# Runs on a real desktop (openbox) with no sound output.
#   media_loads_with_the_loading_bar.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
. "$(dirname "$0")/session.sh"
trap end_session EXIT INT TERM

start_desktop
no_sound
loaded() { grep -q 'libQt6Multimedia\.so' "/proc/$game/maps"; }

# Up to the name entry: the notice answered, the screens made, nothing loaded.
to_the_name_entry() {
    wait_for 60 has_box || fail "no font notice"
    loaded && fail "Qt Multimedia is loaded before the title"
    answer_box
    while wait_for 1 has_box; do answer_box; done
    title=$(windows_of_size 640 480 | head -n 1)
    [ -n "$title" ] || fail "no title screen"
    loaded && fail "Qt Multimedia is loaded before Go!"
    return 0
}
# "Go!", pressed until the loading bar runs through to the intro screen.
through_the_loading_bar() {
    wait_for 30 intro_is_up || fail "the intro screen did not come up"
    intro=$(windows_of_size 640 480 | grep -v "^$title\$" | head -n 1)
}

start_game "$build"
to_the_name_entry
through_the_loading_bar
wait_for 60 clip_ready || fail "the clip's demuxer and decoder were not loaded before Play"
grep -q 'plugins/qt_media\.so' "/proc/$game/maps" || fail "the media layer is not the plugin"
no_box || fail "a box came up while the media layer loaded"
say "the media layer and the clip's decoders came with the loading bar, before Play"

shot "$intro" 600x440+20+30 before
click_at "$intro" 14 15
moving() { shot "$intro" 600x440+20+30 now && differs before now; }
wait_for 15 moving || fail "Play showed no picture"
no_box || fail "a box came up after Play"
say "Play shows the clip"
end_game

# The same game without its media plugin beside it, on a first run again (no
# question about replacing the font): no box until Play.
rm -rf "$scratch/home"
bare=$scratch/without-media
mkdir -p "$bare"
cp "$build/tarnvale" "$bare/"
for folder in Video Fonts music; do ln -s "$build/$folder" "$bare/$folder"; done
start_game "$bare"
to_the_name_entry
through_the_loading_bar
no_box || fail "without the media plugin, a box came up before Play"
click_at "$intro" 14 15
wait_for 20 has_box || fail "without the media plugin, Play brought no error box"
answer_box
kill -0 "$game" || fail "the game ended after the error box"
say "without the media plugin: nothing until Play, then the error box"
