#!/bin/sh
# On a Wayland desktop the game runs as an X11 program (through XWayland):
# started with both WAYLAND_DISPLAY and DISPLAY set and no platform chosen,
# it must not take the live Wayland display (a headless compositor, where Qt
# could open windows but not place them or keep them on top) and must come up
# on the X display (a virtual one with a real window manager, standing in for
# XWayland) placed as on X11: the title screen 640x480, centred, on top.
# Usage: wayland_through_xwayland.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
. "$(dirname "$0")/../xvfb/session.sh"
work=$(mktemp -d)
chmod 700 "$work"
cleanup() {
  for pid in ${game:-} ${compositor:-}; do kill "$pid" 2>/dev/null || true; done
  end_session
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$work/game.log" ] && cat "$work/game.log"; exit 1; }

export XDG_RUNTIME_DIR=$work
weston --backend=headless-backend.so --socket=wayland-game --width=1024 --height=768 \
  --idle-time=0 --no-config >"$work/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do [ -S "$work/wayland-game" ] && break; sleep 0.1; done
[ -S "$work/wayland-game" ] || fail "weston did not start: $(cat "$work/weston.log")"

# The X display with a window manager; the game starts once it runs, as on a desktop.
start_desktop

# A player's Wayland session as a desktop sets it up; no platform chosen.
cd "$build"
env -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-game XDG_SESSION_TYPE=wayland \
  HOME="$work" XDG_DATA_HOME="$work/share" ./tarnvale >"$work/game.log" 2>&1 &
game=$!

# The font notice comes first; the title screen is the 640x480 window.
window=""
deadline=$(( $(date +%s) + 120 ))
while [ "$(date +%s)" -lt "$deadline" ]; do
  for w in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null); do
    geometry=$(xwininfo -id "$w" 2>/dev/null) || continue
    echo "$geometry" | grep -q 'Width: 640' && echo "$geometry" | grep -q 'Height: 480' && window=$w
  done
  [ -n "$window" ] && break
  kill -0 "$game" 2>/dev/null || fail "the game ended"
  sleep 0.2
done
[ -n "$window" ] || fail "no 640x480 window appeared on the X display within 120 s"

info=$(xwininfo -id "$window")
left=$(echo "$info" | awk '/Absolute upper-left X:/ {print $4}')
top=$(echo "$info" | awk '/Absolute upper-left Y:/ {print $4}')
echo "title screen at $left,$top on the X display"
[ "$left" = 192 ] && [ "$top" = 144 ] || fail "not centred on the 1024x768 display: $left,$top"
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the screen does not stay on top"
grep -q libqxcb "/proc/$game/maps" || fail "Qt's X11 platform is not loaded"
! grep -q libqwayland "/proc/$game/maps" || fail "Qt's Wayland platform was loaded"
echo "ok: on a Wayland session the game runs as an X11 program"
