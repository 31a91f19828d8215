#!/bin/sh
# Starts the real game on a virtual X display, waits for the title screen and
# checks that it came up at 640x480, centred, and painted (not blank).
# Usage (under xvfb-run): title_screen_renders.sh BUILD_DIR
set -eu
build=$1
home=$(mktemp -d)
shot=$home/shot.png
cleanup() { [ -n "${game:-}" ] && kill "$game" 2>/dev/null; rm -rf "$home"; }
trap cleanup EXIT

cd "$build"
HOME=$home XDG_DATA_HOME=$home/share ./tarnvale >"$home/log" 2>&1 &
game=$!

# The title screen is the program's 640x480 window; xdotool waits for it to map.
timeout 60 xdotool search --sync --onlyvisible --pid "$game" >/dev/null 2>&1 || { echo "no window appeared"; cat "$home/log"; exit 1; }
window=""
for w in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null); do
  if xwininfo -id "$w" | grep -q 'Width: 640' && xwininfo -id "$w" | grep -q 'Height: 480'; then
    window=$w
  fi
done
[ -n "$window" ] || { echo "no 640x480 window"; exit 1; }
info=$(xwininfo -id "$window")
width=$(echo "$info" | awk '/Width:/ {print $2}')
height=$(echo "$info" | awk '/Height:/ {print $2}')
left=$(echo "$info" | awk '/Absolute upper-left X:/ {print $4}')
top=$(echo "$info" | awk '/Absolute upper-left Y:/ {print $4}')
[ "$width" = 640 ] && [ "$height" = 480 ] || { echo "title screen is ${width}x${height}"; exit 1; }
screen=$(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w" "h}')
sw=${screen% *}; sh=${screen#* }
[ "$left" = $(( (sw - 640) / 2 )) ] && [ "$top" = $(( (sh - 480) / 2 )) ] || { echo "not centred: $left,$top"; exit 1; }

# The wall picture and title are painted: the window's pixels vary.
import -window "$window" "$shot"
spread=$(convert "$shot" -colorspace Gray -format '%[fx:standard_deviation*1000]' info: | cut -d. -f1)
echo "title screen ${width}x${height} at $left,$top; pixel spread $spread"
[ "$spread" -gt 30 ] || { echo "the title screen looks blank"; exit 1; }

# The font notice comes up over the title, and by then the program's task-bar
# entry (a 1x1 window captioned with the title, kept out of sight) is up too.
sizes() {
  for w in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null); do
    xwininfo -id "$w" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w"x"h}'
  done
}
notice=""
deadline=$(( $(date +%s) + 30 ))
while [ -z "$notice" ] && [ "$(date +%s)" -lt "$deadline" ]; do
  notice=$(sizes | grep -v -x -e 640x480 -e 1x1 | head -n 1)
  [ -n "$notice" ] || sleep 0.2
done
[ -n "$notice" ] || { echo "no font notice over the title"; exit 1; }
sizes | grep -q -x 1x1 || { echo "the font notice came up before the task-bar entry"; exit 1; }
echo "font notice ${notice} over the title, the task-bar entry up"
