#!/bin/sh
# The game's benchmarks, each beside its floor, measured in one run:
#   make bench            (or: bench/run.sh [BUILD_DIR])
# BENCH_PAIRS sets how many interleaved start-up rounds are timed (default 7).
# Needs the built tree and the packages of tools/install-deps.sh; starts its
# own X server (Xvfb) and, when PulseAudio is installed, its own sound server
# with a null sink. docs/performance.md says what each figure means.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
pairs=${BENCH_PAIRS:-7}
bench=$build/bench
xwatch=$bench/xwatch

for tool in "$xwatch" "$bench/tarnvale_bench" "$bench/tarnvale_bare_window" "$bench/tarnvale_title_twin" "$build/tarnvale" "$build/tarnvale-scenario"; do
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
ratio() { awk -v v="$1" -v f="$2" 'BEGIN { print (v == "none" || f == "none" || f + 0 == 0) ? "  -  " : sprintf("%5.2f", v / f) }'; }
# row NAME VALUE FLOOR UNIT FLOOR_NAME [GOAL]: one figure with its floor and ratio
row() {
  awk -v n="$1" -v v="$2" -v f="$3" -v u="$4" -v fn="$5" -v g="${6:-}" -v r="$(ratio "$2" "$3")" 'BEGIN {
    printf "%-40s %9s %-3s %9s %-3s x%s  %s%s\n", n, v, u, f, u, r, fn, (g == "" ? "" : "; goal " g)
  }'
}
# The resident memory of a running process, in MB.
rss_mb() { awk '/^VmRSS:/ { printf "%.1f\n", $2 / 1024 }' "/proc/$1/status"; }
fresh_home() { h=$(mktemp -d "$scratch/home.XXXXXX"); echo "$h"; }
start_game() {
  home=$(fresh_home)
  (cd "${1:-$build}" && exec env HOME="$home" XDG_DATA_HOME="$home/share" ./tarnvale) >"$scratch/game.log" 2>&1 &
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

# ---- 1. start-up: the game against the title's twin and a bare Qt window ---
# Interleaved rounds, each in a turning order (game, twin, bare; twin, bare,
# game; ...), so that a change in the machine's load falls on all three.
: >"$scratch/game.start"; : >"$scratch/twin.start"; : >"$scratch/bare.start"
for i in $(seq "$pairs"); do
  case $((i % 3)) in
    1) order="game twin bare" ;;
    2) order="twin bare game" ;;
    0) order="bare game twin" ;;
  esac
  for who in $order; do
    home=$(fresh_home)
    case $who in
      game) (cd "$build" && env HOME="$home" XDG_DATA_HOME="$home/share" "$xwatch" start 2 640 480 ./tarnvale) ;;
      twin) env HOME="$home" "$xwatch" start 2 640 480 "$bench/tarnvale_title_twin" "$build/pictures/title_wall.jpg" ;;
      bare) env HOME="$home" "$xwatch" start 2 640 480 "$bench/tarnvale_bare_window" ;;
    esac 2>/dev/null >>"$scratch/$who.start"
  done
done
# of WHO FIELD: the median of one figure of one program's rounds
of() { field "$2" <"$scratch/$1.start" | median; }
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
game_map=$(of game first_map_ms) twin_map=$(of twin first_map_ms) bare_map=$(of bare first_map_ms)
game_cpu=$(of game cpu_ms) twin_cpu=$(of twin cpu_ms) bare_cpu=$(of bare cpu_ms)
game_mb=$(mb "$(of game peak_kb)") twin_mb=$(mb "$(of twin peak_kb)") bare_mb=$(mb "$(of bare peak_kb)")
bare_beside() { echo "bare Qt window $1 $2, x$(ratio "$3" "$1" | tr -d ' ')"; }
row "first window mapped (wall)" "$game_map" "$twin_map" ms "the title's twin ($(bare_beside "$bare_map" ms "$game_map"))" "x1.0"
row "  CPU used by then" "$game_cpu" "$twin_cpu" ms "the title's twin ($(bare_beside "$bare_cpu" ms "$game_cpu"))"
row "peak memory, 2 s after start" "$game_mb" "$twin_mb" MB "the title's twin ($(bare_beside "$bare_mb" MB "$game_mb"))" \
  "$(awk -v a="$game_mb" -v b="$bare_mb" 'BEGIN { printf "bare + 10 MB (now %+.1f MB)", a - b }')"
echo "  ($pairs interleaved rounds, medians; timed by the MapNotify of the first 640x480 window (the title), memory is the peak resident set)"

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

# ---- 3. the loading bar, and the clip's first frame after Play --------------
# "Go!" to the intro screen: 55 ticks, the first after 50 ms and each later one
# 60 ms after the one before, so the bar's own time is 3290 ms; whatever holds
# the screens' thread up (the media layer getting ready meanwhile, say) adds to it.
bar_ms() { field elapsed_ms | head -n 1; }
# The clip's picture has come when the middle of the screen, plain button-face
# grey (D4D0C8) before the first Play and between a Play's clearing away of the
# old picture and the new one's first frame, shows anything else.
first_play() { "$xwatch" -t 10 click $(at 14 15) appears $(at 320 240) D4D0C8 | field repaint_ms; }
# Play is pressed half a second after the intro screen came up, as a quick player would.
bar=$("$xwatch" -t 20 click $(at 320 60) map 640 480 elapsed pause 500 | bar_ms)
first=$(first_play)
# Escape first: it closes an error box if the clip failed, and does nothing otherwise.
again=$(for _ in 1 2 3; do sleep 0.5; "$xwatch" -t 10 key Escape pause 200 click $(at 14 15) appears $(at 320 240) D4D0C8; done | field repaint_ms | median)
stop_game
# A first run: no GStreamer registry yet, so GStreamer scans its plugins while the bar runs.
registry=$GST_REGISTRY
GST_REGISTRY=$scratch/first-run-registry.bin
start_game
past_the_notice
bar_first_run=$("$xwatch" -t 20 click $(at 320 60) map 640 480 elapsed pause 500 | bar_ms)
first_first_run=$(first_play)
stop_game
GST_REGISTRY=$registry
row "the loading bar, Go! to the intro" "$bar" 3290 ms "its ticks alone (50 + 54 x 60 ms)"
row "  on a first run (no GStreamer registry)" "$bar_first_run" 3290 ms "its ticks alone"
row "clip's first frame after Play" "${first:-none}" 60 ms "goal; the media layer got ready during the bar"
row "  on a first run (no GStreamer registry)" "${first_first_run:-none}" 60 ms "goal; the plugin scan came during the bar"
row "  Play again" "${again:-none}" 60 ms "goal"

# ---- 4. CPU and memory in the hall: idle, and with a track playing -----------
bare_idle=$( (env HOME="$(fresh_home)" "$bench/tarnvale_bare_window" >/dev/null 2>&1 & bare_pid=$!; "$xwatch" window 640 480 >/dev/null; sleep 1; cpu_percent $bare_pid 10; kill $bare_pid; wait $bare_pid 2>/dev/null || true) )
# From the title into the hall: "Go!", the intro screen, "Let's go to PLAY!",
# the story, then the hall and the music window.
to_the_hall() {
  "$xwatch" -t 20 click $(at 320 60) map 640 480 >/dev/null
  "$xwatch" click $(at 344 12) map 0 0 >/dev/null
  "$xwatch" key Return map 130 99 >/dev/null
  sleep 1
}
# The hall's memory without any of the media layer: the same game, copied
# away from its media plugin (the first Play would report it missing).
without_media=$scratch/without-media
mkdir "$without_media"
cp "$build/tarnvale" "$without_media/"
for folder in Video Fonts music; do ln -s "$build/$folder" "$without_media/$folder"; done
start_game "$without_media"
past_the_notice
to_the_hall
sleep 2
hall_without_media_mb=$(rss_mb $game)
stop_game

start_game
past_the_notice
to_the_hall
hall_idle=$(cpu_percent $game 10)
hall_mb=$(rss_mb $game)                                         # the media layer got ready, nothing plays
row "CPU in the hall, idle, 10 s" "$hall_idle" "$bare_idle" "%" "bare Qt window, idle"
track=$(ls "$build/music" | sort -f | head -n 1)
# The first track; a window mapped within 3 s is the error box of a failed play.
track_state="playing"
"$xwatch" -t 3 dblclick $((63 + 14 + 40)) $((276 + 24 + 6)) map 0 0 >/dev/null 2>&1 && track_state="failed: the error box came up"
streams=$( [ -n "$pulse" ] && pactl list short sink-inputs 2>/dev/null | wc -l || echo "?")
hall_track=$(cpu_percent $game 10)
track_mb=$(rss_mb $game)
stop_game
floor_track="none" floor_track_mb="none"
if command -v gst-launch-1.0 >/dev/null; then
  sink=$([ -n "$pulse" ] && echo pulsesink || echo fakesink)
  gst-launch-1.0 -q playbin uri="file://$build/music/$track" audio-sink=$sink >/dev/null 2>&1 &
  gst=$!
  sleep 1; floor_track=$(cpu_percent $gst 10); floor_track_mb=$(rss_mb $gst); kill $gst; wait $gst 2>/dev/null || true
fi
row "CPU in the hall, a track playing, 10 s" "$hall_track" "$floor_track" "%" "gst-launch playing it"
# What the media layer and the track add to the game: its memory playing in
# the hall, less the hall's without the media plugin.
row "memory for a track playing" "$(awk -v a="$track_mb" -v b="$hall_without_media_mb" 'BEGIN { printf "%.1f", a - b }')" \
  "$floor_track_mb" MB "gst-launch playing it, all of it"
echo "  (the track: $track, $track_state; streams at the sound server: $streams; the game's resident memory in the hall:"
echo "   $hall_without_media_mb MB without its media plugin, $hall_mb MB with the media layer ready, $track_mb MB playing)"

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
