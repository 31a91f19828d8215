#!/bin/sh
# The installed game, started from an unrelated folder, runs in the folder of
# its items and finds them: installs the build into a scratch prefix, starts
# its command from / on a virtual X display, and checks the working folder,
# the title screen, and that the font the title screen copies came from
# beside the game; the recorder is installed and its option checks its file.
# Usage (under xvfb-run): installed_launcher.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
work=$(mktemp -d)
cleanup() { [ -n "${game:-}" ] && kill "$game" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$work/log" ] && cat "$work/log"; exit 1; }

prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
for f in games/tarnvale lib/games/tarnvale/tarnvale share/games/tarnvale/Video/intro.avi \
    share/applications/org.tarnvale.Tarnvale.desktop share/metainfo/org.tarnvale.Tarnvale.metainfo.xml \
    share/icons/hicolor/scalable/apps/tarnvale.svg share/icons/hicolor/48x48/apps/tarnvale.png; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
[ -n "$(ls "$prefix/share/games/tarnvale/music")" ] || fail "no music installed"
# The recorder for a fault report, reached through the game's own command.
[ -x "$prefix/lib/games/tarnvale/tarnvale-scenario" ] || fail "not installed: the recorder"
said=$("$prefix/games/tarnvale" --record 2>&1) && fail "tarnvale --record without a file went on"
[ "$said" = "usage: tarnvale --record FILE" ] || fail "tarnvale --record without a file says: $said"
cmp -s "$prefix/share/games/tarnvale/Fonts/UFICFont.TTF" "$build/Fonts/UFICFont.TTF" || fail "the font link does not lead to the font"

home=$work/home
mkdir -p "$home"
(cd / && HOME=$home XDG_DATA_HOME=$home/share exec "$prefix/games/tarnvale") >"$work/log" 2>&1 &
game=$!
for _ in $(seq 300); do
  [ "$(readlink "/proc/$game/exe" 2>/dev/null)" = "$prefix/lib/games/tarnvale/tarnvale" ] && break
  sleep 0.1
done
[ "$(readlink "/proc/$game/cwd")" = "$prefix/share/games/tarnvale" ] || fail "runs in $(readlink "/proc/$game/cwd")"

# The font notice is up first; its OK lets the title screen copy the font.
# Each step waits for what it needs against a deadline: the notice mapped,
# then the keyboard on it, and only then one Return; the notice gone, then
# the font in place.
until_true() {
  seconds=$1; shift
  end=$(( $(date +%s) + seconds ))
  until "$@"; do
    [ "$(date +%s)" -lt "$end" ] || return 1
    sleep 0.1
  done
}
notice() {
  for w in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG && echo "$w"
  done | head -n 1
}
has_notice() { [ -n "$(notice)" ]; }
until_true 90 has_notice || fail "no font notice appeared"
box=$(notice)
shows() { xwininfo -id "$box" 2>/dev/null | grep -q IsViewable; }
has_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$box" ]; }
gone() { ! shows; }
# No window manager here: the test gives the notice the keyboard itself. A
# Return is pressed again only if the notice, with the keyboard, outlived
# the deadline after the first one.
for attempt in 1 2 3; do
  has_keyboard || xdotool windowfocus --sync "$box" 2>/dev/null || true
  until_true 30 has_keyboard || { gone && break; fail "the font notice never got the keyboard"; }
  xdotool key Return
  until_true 60 gone && break
done
gone || fail "the font notice stays up after three Returns with the keyboard on it"
has_font() { [ -f "$home/share/fonts/UFICFont.TTF" ]; }
until_true 120 has_font || fail "the font notice was answered, and no font arrived"
cmp -s "$home/share/fonts/UFICFont.TTF" "$build/Fonts/UFICFont.TTF" || fail "the game did not copy its font from beside it"
echo "ok: runs in $prefix/share/games/tarnvale and found its font there"
