#!/bin/sh
# The media layer is loaded when it is first needed: the title and the intro
# screen come up without Qt Multimedia in the process; pressing Play loads it.
# Usage (under xvfb-run, screen 1024x768): media_loads_on_play.sh BUILD_DIR
set -eu
build=$1
xwatch=$build/bench/xwatch
home=$(mktemp -d)
cleanup() { [ -n "${game:-}" ] && kill "$game" 2>/dev/null; rm -rf "$home"; }
trap cleanup EXIT

cd "$build"
HOME=$home XDG_DATA_HOME=$home/share XDG_RUNTIME_DIR=$home ./tarnvale >"$home/log" 2>&1 &
game=$!
loaded() { grep -q 'libQt6Multimedia\.so' "/proc/$game/maps"; }

# The 640x480 screens are centred on the 1024x768 screen, at 192,144.
"$xwatch" count 2 >/dev/null || { echo "the title and its font notice never came up"; cat "$home/log"; exit 1; }
if loaded; then echo "Qt Multimedia is loaded before the title"; exit 1; fi
# OK on the font notice (Enter, the pointer on it), then Go! once the loading
# bar lets it, until the intro screen comes up.
ready=""
for _ in 1 2 3 4 5 6 7 8 9 10; do
  "$xwatch" -t 3 move 512 384 key Return click 512 204 map 640 480 >/dev/null 2>&1 && { ready=1; break; }
done
[ -n "$ready" ] || { echo "the intro screen never came up"; cat "$home/log"; exit 1; }
if loaded; then echo "Qt Multimedia is loaded before Play"; exit 1; fi

# Play, again if a press came before the screen took input (each press restarts the clip).
for _ in 1 2 3 4 5; do
  "$xwatch" click 206 159 >/dev/null
  for _ in $(seq 40); do
    loaded && break 2
    sleep 0.1
  done
done
loaded || { echo "Play did not load the media layer"; cat "$home/log"; exit 1; }
grep -q 'plugins/qt_media\.so' "/proc/$game/maps" || { echo "the media layer is not the plugin"; exit 1; }
kill -0 "$game" || { echo "the game ended after Play"; exit 1; }
echo "Qt Multimedia came with Play, not before"
