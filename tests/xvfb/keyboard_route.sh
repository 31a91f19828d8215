#!/bin/sh
# The keyboard route (keyboard_route.py) on a real desktop: Xvfb with openbox,
# no sound, and a session bus of the test's own, on which the accessibility
# bus and its registry start as a screen reader's desktop starts them.
#   keyboard_route.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
. "$(dirname "$0")/session.sh"
trap end_session EXIT INT TERM

command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing (Debian: dbus)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (Debian: python3-pyatspi, at-spi2-core)"
start_desktop
no_sound
# The accessibility bus's own settings are looked for under the home folder.
mkdir -p "$scratch/home"
HOME=$scratch/home dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/keyboard_route.py" "$build" "$scratch" ||
    { say "--- game's output"; tail -n 40 "$scratch/game.log" 2>/dev/null; exit 1; }
