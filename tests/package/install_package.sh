#!/bin/sh
# The Debian package as a player meets it, on this machine (needs root, and
# changes the system until it removes the package again):
#   1. lintian finds no errors in it;
#   2. apt installs it with its dependencies;
#   3. the installed game, started from / on a virtual X display with a window
#      manager and a sound server, shows its title screen with its picture,
#      and its Play button shows the intro clip;
#   4. purging it leaves none of its files behind.
# Usage: install_package.sh PACKAGE.deb
# With TARNVALE_TEST_SHOTS set to a folder, the screen with the clip is kept there.
set -eu
deb=$(readlink -f "$1")
work=$(mktemp -d)
chmod 755 "$work"
installed=no
cleanup() {
  for pid in ${game:-} ${wm:-} ${pulse:-} ${xserver:-}; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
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
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xserver=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$work/display")
export DISPLAY
openbox >/dev/null 2>&1 &
wm=$!
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --load="module-null-sink sink_name=null" \
  --load=module-native-protocol-unix >/dev/null 2>&1 &
pulse=$!

home=$work/home
mkdir -p "$home"
(cd / && PATH=/usr/games:$PATH HOME=$home XDG_DATA_HOME=$home/share exec tarnvale) >"$work/game.log" 2>&1 &
game=$!

# 640x480 windows of the game that are mapped now.
screens() {
  for w in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q 'Width: 640' && xwininfo -id "$w" | grep -q 'Height: 480' && echo "$w"
  done
}
# The spread of grey levels (0..1000) in a part of a window, from the screen.
spread() { # WINDOW WIDTHxHEIGHT+X+Y
  x=$(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {print $4}')
  y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y:/ {print $4}')
  g=$2; size=${g%%+*}; off=${g#*+}; ox=${off%+*}; oy=${off#*+}
  import -window root -crop "$size+$((x + ox))+$((y + oy))" "$work/part.png" 2>/dev/null
  convert "$work/part.png" -colorspace Gray -format '%[fx:int(standard_deviation*1000)]' info:
}
click() { # WINDOW X Y
  xdotool mousemove --window "$1" "$2" "$3" sleep 0.1 click 1
}

title=""
for _ in $(seq 300); do
  title=$(screens | head -n 1)
  [ -n "$title" ] && break
  kill -0 "$game" 2>/dev/null || fail "the game ended"
  sleep 0.2
done
[ -n "$title" ] || fail "the title screen did not come up"
[ "$(readlink "/proc/$game/cwd")" = /usr/share/games/tarnvale ] || fail "the game runs in $(readlink "/proc/$game/cwd")"
# The font notice is in front: OK it (the font goes to the player's fonts folder).
for _ in $(seq 150); do
  [ -f "$home/share/fonts/UFICFont.TTF" ] && break
  xdotool key Return 2>/dev/null || true
  sleep 0.2
done
[ -f "$home/share/fonts/UFICFont.TTF" ] || fail "the font notice did not go or the font was not copied"
picture=$(spread "$title" 640x480+0+0)
echo "title screen $title: pixel spread $picture"
[ "$picture" -gt 30 ] || fail "the title screen has no picture"

# "Go!" starts the loading bar; the intro screen follows it.
click "$title" 320 60
video=""
for _ in $(seq 300); do
  video=$(screens | grep -v "^$title\$" | head -n 1)
  [ -n "$video" ] && break
  sleep 0.1
done
[ -n "$video" ] || fail "the intro screen did not come up after Go!"
# The clip is drawn from the screen's top-left corner; a box would come up
# in the middle of the desktop, below the band looked at.
before=$(spread "$video" 480x150+0+30)
click "$video" 14 15
shown=0
# Screens without a caption share the title; a box is the one dialog among them.
boxes() {
  for w in $(xdotool search --onlyvisible --name '^Tarnvale\(Demo\)$' 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_DIALOG' && echo "$w"
  done
}
for _ in $(seq 150); do
  now=$(spread "$video" 480x150+0+30)
  if [ "$now" -gt $((before + 20)) ]; then shown=1; break; fi
  [ -z "$(boxes)" ] || fail "a box (the media layer's error) came up instead of the clip"
  sleep 0.2
done
[ "$shown" = 1 ] || fail "Play showed no clip (spread $before -> $now)"
[ -z "$(boxes)" ] || fail "a box came up over the clip"
echo "intro screen $video: the clip shows (spread $before -> $now)"
[ -n "${TARNVALE_TEST_SHOTS:-}" ] && import -window root "$TARNVALE_TEST_SHOTS/package-clip.png"
kill "$game"; wait "$game" 2>/dev/null || true; game=""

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
