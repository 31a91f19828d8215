#!/bin/sh
# The Debian package as a player meets it, on this machine (needs root, and
# changes the system until it removes the package again):
#   1. lintian finds no errors in it;
#   2. apt installs it with its dependencies;
#   3. the installed game, started from / on a virtual X display with a window
#      manager and a sound server, shows its title screen with its picture,
#      and its Play button shows the intro clip;
#   4. `tarnvale --record FILE` records a session that the build's runner
#      replays;
#   5. purging it leaves none of its files behind.
# Usage: install_package.sh PACKAGE.deb
# With TARNVALE_TEST_SHOTS set to a folder, the screen with the clip is kept there.
set -eu
deb=$(readlink -f "$1")
# The desktop, the sound server and the polling helpers of the real-session tests.
. "$(dirname "$0")/../xvfb/session.sh"
work=$(mktemp -d)
chmod 755 "$work"
installed=no
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null
  end_session
  [ "$installed" = yes ] && apt-get purge -y -q tarnvale >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$work/game.log" ] && cat "$work/game.log"; exit 1; }
step() { echo "== $*"; }

[ "$(id -u)" -eq 0 ] || fail "installs a package: run as root"
! dpkg -s tarnvale >/dev/null 2>&1 || fail "tarnvale is installed already; remove it before this test"

step "the package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
dpkg-deb --field "$deb" Package Version Installed-Size Depends
lintian --fail-on error "$deb" || fail "lintian reports errors"

step "installing"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt cannot install the package"; }
installed=yes
dpkg -L tarnvale | sort >"$work/files"
echo "$(grep -c . "$work/files") paths; installed size $(dpkg-query -W -f='${Installed-Size}' tarnvale) KiB"

step "playing: a virtual display, a window manager, a sound server"
start_desktop
start_sound_server

home=$work/home
mkdir -p "$home"
(cd / && PATH=/usr/games:$PATH HOME=$home XDG_DATA_HOME=$home/share exec tarnvale) >"$work/game.log" 2>&1 &
game=$!

# 640x480 windows of the game that are mapped now.
screens() { windows_of_size 640 480; }
# The spread of grey levels (0..1000) in a part of a window, from the screen.
spread() { # WINDOW WIDTHxHEIGHT+X+Y
  x=$(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {print $4}')
  y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y:/ {print $4}')
  g=$2; size=${g%%+*}; off=${g#*+}; ox=${off%+*}; oy=${off#*+}
  import -window root -crop "$size+$((x + ox))+$((y + oy))" "$work/part.png" 2>/dev/null
  convert "$work/part.png" -colorspace Gray -format '%[fx:int(standard_deviation*1000)]' info:
}

title_or_end() { ! kill -0 "$game" 2>/dev/null || [ -n "$(screens)" ]; }
wait_for 60 title_or_end || fail "the title screen did not come up"
kill -0 "$game" 2>/dev/null || fail "the game ended"
title=$(screens | head -n 1)
[ "$(readlink "/proc/$game/cwd")" = /usr/share/games/tarnvale ] || fail "the game runs in $(readlink "/proc/$game/cwd")"
# The font notice is in front: OK it (the font goes to the player's fonts folder).
font_copied() { [ -f "$home/share/fonts/UFICFont.TTF" ] || { xdotool key Return; false; }; }
wait_for 30 font_copied || fail "the font notice did not go or the font was not copied"
picture=$(spread "$title" 640x480+0+0)
echo "title screen $title: pixel spread $picture"
[ "$picture" -gt 30 ] || fail "the title screen has no picture"

# "Go!" starts the loading bar; the intro screen follows it.
click_at "$title" 320 60
intro_up() { [ -n "$(screens | grep -v "^$title\$")" ]; }
wait_for 30 intro_up || fail "the intro screen did not come up after Go!"
video=$(screens | grep -v "^$title\$" | head -n 1)
# The clip is drawn from the screen's top-left corner; a box would come up
# in the middle of the desktop, below the band looked at.
before=$(spread "$video" 480x150+0+30)
click_at "$video" 14 15
clip_or_box() { has_box && return 0; now=$(spread "$video" 480x150+0+30); [ "$now" -gt $((before + 20)) ]; }
wait_for 30 clip_or_box || fail "Play showed no clip (spread $before -> $now)"
no_box || fail "a box (the media layer's error) came up instead of the clip"
echo "intro screen $video: the clip shows (spread $before -> $now)"
[ -n "${TARNVALE_TEST_SHOTS:-}" ] && import -window root "$TARNVALE_TEST_SHOTS/package-clip.png"
kill "$game"; wait "$game" 2>/dev/null || true; game=""

# A player's fault report: the installed command records a session (here the
# font notice answered), Ctrl+C ends it, and the team's runner from this build
# plays the file back to the state it ends with.
step "recording a session: tarnvale --record"
record=$work/fault.scn
(cd / && PATH=/usr/games:$PATH HOME=$home XDG_DATA_HOME=$home/share exec tarnvale --record "$record") >"$work/game.log" 2>&1 &
game=$!
wait_for 60 has_box || fail "the recording game showed no font notice"
answer_box
answered() { [ -f "$record" ] && grep -qx ok "$record"; }
wait_for 30 answered || fail "the recorder did not write the notice's answer"
kill -INT "$game"
wait_for 30 sh -c "! kill -0 $game" || fail "the recorder did not stop on Ctrl+C"
game=""
grep -q '^# A play session recorded' "$record" || fail "the recording has no header"
grep -q '^expect ' "$record" || fail "the recording ends with no state"
"$(dirname "$deb")/tarnvale-scenario" "$record" >"$work/replay.log" 2>&1 || { cat "$work/replay.log"; fail "the recording does not replay"; }
echo "recorded $(grep -vc '^#' "$record") lines; replayed headless by the build's runner"

step "removing"
apt-get purge -y -q tarnvale >/dev/null
installed=no
left=""
while read -r path; do
  [ -d "$path" ] && [ ! -L "$path" ] && continue
  { [ -e "$path" ] || [ -L "$path" ]; } && left="$left $path"
done <"$work/files"
[ -z "$left" ] || fail "left behind:$left"
[ ! -e /usr/share/games/tarnvale ] && [ ! -e /usr/lib/games/tarnvale ] || fail "its folders are left behind"
echo "ok: the package validated, installed, played and went without a trace"
