#!/bin/sh
# The media layer is loaded when it is first needed: the title and the intro
# screen come up without Qt Multimedia in the process; pressing Play loads it.
# Runs on a real desktop (openbox) with no sound output.
#   media_loads_on_play.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
. "$(dirname "$0")/session.sh"
trap end_session EXIT INT TERM

start_desktop
no_sound
start_game "$build"
loaded() { grep -q 'libQt6Multimedia\.so' "/proc/$game/maps"; }

wait_for 60 has_box || fail "no font notice"
loaded && fail "Qt Multimedia is loaded before the title"
to_the_intro_screen
loaded && fail "Qt Multimedia is loaded before Play"

# Play, again if a press came before the screen took input (each press restarts the clip).
played() { click_at "$intro" 14 15; sleep 0.5; loaded; }
wait_for 30 played || fail "Play did not load the media layer"
grep -q 'plugins/qt_media\.so' "/proc/$game/maps" || fail "the media layer is not the plugin"
kill -0 "$game" || fail "the game ended after Play"
say "Qt Multimedia came with Play, not before"
