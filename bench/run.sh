#!/bin/sh
# The game's benchmarks, each beside its floor, measured in one run:
#   make bench            (or: bench/run.sh [BUILD_DIR])
# BENCH_PAIRS sets how many interleaved start-up pairs are timed (default 7).
# Needs the built tree and the packages of tools/install-deps.sh; starts its
# own X server (Xvfb) and, when PulseAudio is installed, its own sound server
# with a null sink. docs/performance.md says what each figure means.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
pairs=${BENCH_PAIRS:-7}
bench=$build/bench
xwatch=$bench/xwatch

for tool in "$xwatch" "$bench/tarnvale_bench" "$bench/tarnvale_bare_window" "$build/tarnvale" "$build/tarnvale-scenario"; do
  [ -x "$tool" ] || { echo "bench: $tool is missing: build first (make build)" >&2; exit 1; }
done
for tool in Xvfb djpeg; do
  command -v $tool >/dev/null || { echo "bench: $tool is missing: run tools/install-deps.sh" >&2; exit 1; }
done

scratch=$(mktemp -d)
xvfb="" pulse="" game=""
cleanup() {
  for pid in $game $pulse $xvfb; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT INT TERM

# ---- the display and the sound server --------------------------------------
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset 5>"$scratch/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "bench: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$scratch/display")
export XDG_RUNTIME_DIR=$scratch/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
sound="none (the media play silently)"
# One GStreamer registry for every run, built before anything is timed: a
# fresh home would otherwise rebuild it on every first Play.
export GST_REGISTRY=$scratch/gst-registry.bin
command -v gst-inspect-1.0 >/dev/null && gst-inspect-1.0 playbin >/dev/null 2>&1 || true
if command -v pulseaudio >/dev/null; then
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=false \
    --load="module-null-sink sink_name=null" --load=module-native-protocol-unix >/dev/null 2>&1 &
  pulse=$!
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break; sleep 0.1; done
  [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && sound="private PulseAudio, null sink"
fi

# ---- helpers -----------------------------------------------------------------
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "none"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { sed -n "s/.*\\b$1=\\([^ ]*\\).*/\\1/p"; }
# row NAME VALUE FLOOR UNIT FLOOR_NAME [GOAL]: one figure with its floor and ratio
row() {
  awk -v n="$1" -v v="$2" -v f="$3" -v u="$4" -v fn="$5" -v g="${6:-}" 'BEGIN {
    r = (v == "none" || f == "none" || f + 0 == 0) ? "  -  " : sprintf("%5.2f", v / f)
    printf "%-40s %9s %-3s %9s %-3s x%s  %s%s\n", n, v, u, f, u, r, fn, (g == "" ? "" : "; goal " g)
  }'
}
fresh_home() { h=$(mktemp -d "$scratch/home.XXXXXX"); echo "$h"; }
start_game() {
  home=$(fresh_home)
  (cd "$build" && exec env HOME="$home" XDG_DATA_HOME="$home/share" ./tarnvale) >"$scratch/game.log" 2>&1 &
  game=$!
}
# Waits for the title and the font notice (beside the task-bar entry, three
# windows), presses OK (Enter, the pointer on the centred notice) until the
# notice goes.
past_the_notice() {
  "$xwatch" count 3 >/dev/null
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    "$xwatch" -t 3 move 512 384 key Return fewer 3 >/dev/null 2>&1 && return 0
  done
  echo "bench: the font notice did not go" >&2; return 1
}
stop_game() { kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; game=""; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# cpu_percent PID SECONDS: the share of one core the process used meanwhile
# (its own variable names: a caller's process id must survive it)
cpu_percent() {
  hz=$(getconf CLK_TCK); ticks_before=$(cpu_ticks "$1"); sleep "$2"; ticks_after=$(cpu_ticks "$1")
  awk -v a="$ticks_before" -v b="$ticks_after" -v hz="$hz" -v s="$2" 'BEGIN { printf "%.1f\n", (b - a) * 100 / hz / s }'
}

# Screen geometry: every 640x480 screen is centred on the 1024x768 desktop.
sx=192 sy=144
at() { echo $((sx + $1)) $((sy + $2)); }

echo "Tarnvale benchmarks: $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "display $DISPLAY (Xvfb 1024x768), sound: $sound"
printf '%-40s %13s %13s %6s  %s\n' "" "measured" "floor" "ratio" "floor is"

# ---- 1. start-up: the game against a bare Qt window, interleaved -------------
: >"$scratch/game.start"; : >"$scratch/bare.start"
for i in $(seq "$pairs"); do
  for who in game bare; do
    [ $((i % 2)) = 0 ] && who=$([ $who = game ] && echo bare || echo game)
    home=$(fresh_home)
    if [ $who = game ]; then
      (cd "$build" && env HOME="$home" XDG_DATA_HOME="$home/share" "$xwatch" start 2 640 480 ./tarnvale) 2>/dev/null >>"$scratch/game.start"
    else
      env HOME="$home" "$xwatch" start 2 640 480 "$bench/tarnvale_bare_window" 2>/dev/null >>"$scratch/bare.start"
    fi
  done
done
game_map=$(field first_map_ms <"$scratch/game.start" | median)
bare_map=$(field first_map_ms <"$scratch/bare.start" | median)
game_cpu=$(field cpu_ms <"$scratch/game.start" | median)
bare_cpu=$(field cpu_ms <"$scratch/bare.start" | median)
game_peak=$(field peak_kb <"$scratch/game.start" | median)
bare_peak=$(field peak_kb <"$scratch/bare.start" | median)
row "first window mapped (wall)" "$game_map" "$bare_map" ms "bare Qt window" "x1.25"
row "  CPU used by then" "$game_cpu" "$bare_cpu" ms "bare Qt window"
game_mb=$(awk -v k="$game_peak" 'BEGIN { printf "%.1f", k / 1024 }')
bare_mb=$(awk -v k="$bare_peak" 'BEGIN { printf "%.1f", k / 1024 }')
row "peak memory, 2 s after start" "$game_mb" "$bare_mb" MB "bare Qt window" \
  "$(awk -v a="$game_mb" -v b="$bare_mb" 'BEGIN { printf "floor + 10 MB (now %+.1f MB)", a - b }')"
echo "  ($pairs interleaved pairs, medians; timed by the MapNotify of the first 640x480 window (the title), memory is the peak resident set)"

# ---- 2. input to repaint on the display -------------------------------------
# The floor: the bare window repaints itself on a click and on a key.
(env HOME="$(fresh_home)" "$bench/tarnvale_bare_window" >/dev/null 2>&1) &
bare=$!
"$xwatch" window 640 480 >/dev/null
# The bare window is placed by Qt, not centred: aim at the window's middle.
bare_click=$(for _ in 1 2 3 4 5; do "$xwatch" click 512 384 repaint 1 1; done | field repaint_ms | median)
bare_key=$(for _ in 1 2 3 4 5; do "$xwatch" key a repaint 1 1; done | field repaint_ms | median)
kill $bare; wait $bare 2>/dev/null || true

# The title screen: a click in the name field empties it, a key types a letter.
start_game
past_the_notice
field_x=$(at 300 28)
: >"$scratch/click"; : >"$scratch/key"
for _ in 1 2 3 4 5; do
  "$xwatch" click $field_x repaint 1 1 >>"$scratch/click"
  "$xwatch" key a repaint 1 1 >>"$scratch/key"
done
row "click to repaint (name field)" "$(field repaint_ms <"$scratch/click" | median)" "$bare_click" ms "bare Qt window"
row "key to repaint (name field)" "$(field repaint_ms <"$scratch/key" | median)" "$bare_key" ms "bare Qt window"

# ---- 3. the clip's first frame after Play -------------------------------------
"$xwatch" -t 20 click $(at 320 60) map 640 480 pause 500 >/dev/null   # "Go!", the intro screen, settled
# The clip's picture has come when the middle of the screen, plain button-face
# grey (D4D0C8) before the first Play and between a Play's clearing away of the
# old picture and the new one's first frame, shows anything else.
first=$("$xwatch" -t 10 click $(at 14 15) appears $(at 320 240) D4D0C8 | field repaint_ms)
# Escape first: it closes an error box if the clip failed, and does nothing otherwise.
again=$(for _ in 1 2 3; do sleep 0.5; "$xwatch" -t 10 key Escape pause 200 click $(at 14 15) appears $(at 320 240) D4D0C8; done | field repaint_ms | median)
row "clip's first frame after Play" "${first:-none}" 150 ms "goal; this press loads the media layer"
row "  Play again (media loaded)" "${again:-none}" 150 ms "goal"
stop_game

# ---- 4. CPU in the hall: idle, and with a track playing -----------------------
bare_idle=$( (env HOME="$(fresh_home)" "$bench/tarnvale_bare_window" >/dev/null 2>&1 & bare_pid=$!; "$xwatch" window 640 480 >/dev/null; sleep 1; cpu_percent $bare_pid 10; kill $bare_pid; wait $bare_pid 2>/dev/null || true) )
start_game
past_the_notice
"$xwatch" -t 20 click $(at 320 60) map 640 480 >/dev/null       # "Go!"; the intro screen
"$xwatch" click $(at 344 12) map 0 0 >/dev/null                 # "Let's go to PLAY!"; the story
"$xwatch" key Return map 130 99 >/dev/null                      # the hall and the music window
sleep 1
hall_idle=$(cpu_percent $game 10)
row "CPU in the hall, idle, 10 s" "$hall_idle" "$bare_idle" "%" "bare Qt window, idle"
track=$(ls "$build/music" | sort -f | head -n 1)
# The first track; a window mapped within 3 s is the error box of a failed play.
track_state="playing"
"$xwatch" -t 3 dblclick $((63 + 14 + 40)) $((276 + 24 + 6)) map 0 0 >/dev/null 2>&1 && track_state="failed: the error box came up"
streams=$( [ -n "$pulse" ] && pactl list short sink-inputs 2>/dev/null | wc -l || echo "?")
hall_track=$(cpu_percent $game 10)
stop_game
floor_track="none"
if command -v gst-launch-1.0 >/dev/null; then
  sink=$([ -n "$pulse" ] && echo pulsesink || echo fakesink)
  gst-launch-1.0 -q playbin uri="file://$build/music/$track" audio-sink=$sink >/dev/null 2>&1 &
  gst=$!
  sleep 1; floor_track=$(cpu_percent $gst 10); kill $gst; wait $gst 2>/dev/null || true
fi
row "CPU in the hall, a track playing, 10 s" "$hall_track" "$floor_track" "%" "gst-launch playing it"
echo "  (the track: $track, $track_state; streams at the sound server: $streams)"

# ---- 5. in-process: the screens, the pictures, JPEG decoding (CPU time) ------
screens=$("$bench/tarnvale_bench" screens "$pairs")
row "the 28 screens created" "$(echo "$screens" | field screens_ms)" "$(echo "$screens" | field decode_ms)" ms \
  "decoding their $(echo "$screens" | field pictures) pictures alone"
jpegs=$(ls "$build"/pictures/*.jpg)
ours=$("$bench/tarnvale_bench" jpeg 9 $jpegs | field jpeg_ms)
# djpeg runs as a process per file: its start-up, timed on a tiny picture, is taken off.
tiny=$scratch/tiny.jpg
convert -size 8x8 xc:gray "$tiny" 2>/dev/null || cp "$(echo "$jpegs" | head -n 1)" "$tiny"
djpeg_cpu() { for _ in 1 2 3 4 5 6 7 8 9; do "$xwatch" run djpeg -outfile /dev/null "$1"; done | field cpu_ms | median; }
base=$(djpeg_cpu "$tiny")
theirs=0
for f in $jpegs; do theirs=$(awk -v t="$theirs" -v c="$(djpeg_cpu "$f")" -v b="$base" 'BEGIN { printf "%.3f", t + c - b }'); done
row "JPEG decoding, $(echo "$jpegs" | wc -l) files" "$ours" "$theirs" ms "djpeg on the same files"

# ---- 6. the whole route, replayed headless ---------------------------------------
route=$(cd "$build" && "$xwatch" run ./tarnvale-scenario "$here/route.scn")
empty=$(cd "$build" && "$xwatch" run ./tarnvale-scenario "$here/start_only.scn")
row "whole route replayed headless (CPU)" "$(echo "$route" | field cpu_ms)" "$(echo "$empty" | field cpu_ms)" ms \
  "the same runner: start-up only"
