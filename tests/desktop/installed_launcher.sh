#!/bin/sh
# The installed game, started from an unrelated folder, runs in the folder of
# its items and finds them: installs the build into a scratch prefix, starts
# its command from / on a virtual X display, and checks the working folder,
# the title screen, and that the font the title screen copies came from
# beside the game.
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
timeout 60 xdotool search --sync --onlyvisible --pid "$game" >/dev/null 2>&1 || fail "no window appeared"
for _ in $(seq 300); do
  [ -f "$home/share/fonts/UFICFont.TTF" ] && break
  xdotool key Return 2>/dev/null || true
  sleep 0.2
done
cmp -s "$home/share/fonts/UFICFont.TTF" "$build/Fonts/UFICFont.TTF" || fail "the game did not copy its font from beside it"
echo "ok: runs in $prefix/share/games/tarnvale and found its font there"
