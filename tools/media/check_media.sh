#!/bin/sh
# Checks the shipped media the way a Debian 12 player meets them: GStreamer
# with only the -base and -good plugins (no -libav, no -bad), headless.
#   check_media.sh SHIP_DIR
# Needs gstreamer1.0-tools and gstreamer1.0-plugins-base-apps. Exits non-zero
# and says why when something would not play.
set -eu
ship=${1:?usage: check_media.sh SHIP_DIR}
fail=0
say() { printf '%s\n' "$*"; }
bad() { say "FAIL: $*"; fail=1; }

# A plugin folder holding only what -base, -good and the core provide.
plugins=$(mktemp -d)
trap 'rm -rf "$plugins"' EXIT
for pkg in libgstreamer1.0-0 gstreamer1.0-plugins-base gstreamer1.0-plugins-good; do
    dpkg -L "$pkg" 2>/dev/null | grep '/gstreamer-1.0/.*\.so$' | while read -r so; do ln -sf "$so" "$plugins/"; done
done
GST_PLUGIN_SYSTEM_PATH_1_0=$plugins
GST_PLUGIN_PATH_1_0=
GST_REGISTRY=$plugins/registry.bin
export GST_PLUGIN_SYSTEM_PATH_1_0 GST_PLUGIN_PATH_1_0 GST_REGISTRY

seconds() { # duration reported by gst-discoverer, in whole seconds
    gst-discoverer-1.0 "$1" 2>/dev/null | sed -n 's/^ *Duration: \([0-9]*\):\([0-9]*\):\([0-9]*\).*/\1 \2 \3/p' |
        awk '{ print $1 * 3600 + $2 * 60 + $3 }'
}
bytes() { stat -c %s "$1"; }

# --- the intro clip
clip=$ship/Video/intro.avi
if [ ! -f "$clip" ]; then
    bad "$clip is missing"
else
    before=$fail
    info=$(gst-discoverer-1.0 -v "$clip" 2>&1 || true)
    printf '%s\n' "$info" | grep -q 'video codec: Motion JPEG' || bad "intro.avi: video is not Motion JPEG"
    printf '%s\n' "$info" | grep -q 'format=(string)S16LE' || bad "intro.avi: audio is not 16-bit PCM"
    printf '%s\n' "$info" | grep -q 'width=(int)640, height=(int)480' || bad "intro.avi: not 640x480"
    d=$(seconds "$clip")
    [ "${d:-0}" -ge 5 ] && [ "${d:-0}" -le 20 ] || bad "intro.avi: lasts ${d:-?} s, want 5 to 20"
    out=$(mktemp -d)
    if gst-launch-1.0 -q filesrc location="$clip" ! decodebin name=d \
        d. ! queue ! videoconvert ! video/x-raw,format=RGB ! filesink location="$out/v" \
        d. ! queue ! audioconvert ! audio/x-raw,format=S16LE ! filesink location="$out/a" >/dev/null 2>&1; then
        frames=$(( $(bytes "$out/v") / (640 * 480 * 3) ))
        [ "$frames" -gt 0 ] || bad "intro.avi: no frames decoded"
        [ "$fail" = "$before" ] &&
            say "ok: intro.avi, $d s, $frames frames and $(bytes "$out/a") bytes of sound decoded, $(bytes "$clip") bytes"
    else
        bad "intro.avi: GStreamer could not play it to the end"
    fi
    rm -rf "$out"
fi

# --- the music folder
wav=0 mp3=0
for f in "$ship"/music/*; do
    [ -f "$f" ] || continue
    case $f in
    *.wav) wav=$((wav + 1)) ;;
    *.mp3) mp3=$((mp3 + 1)) ;;
    *) continue ;;
    esac
    d=$(seconds "$f")
    if ! gst-launch-1.0 -q filesrc location="$f" ! decodebin ! audioconvert ! fakesink >/dev/null 2>&1; then
        bad "$(basename "$f"): GStreamer could not play it to the end"
    elif [ "${d:-0}" -lt 30 ] || [ "${d:-0}" -gt 90 ]; then
        bad "$(basename "$f"): lasts ${d:-?} s, want 30 to 90"
    else
        say "ok: $(basename "$f"), $d s, $(bytes "$f") bytes"
    fi
done
[ $((wav + mp3)) -ge 3 ] || bad "music: $((wav + mp3)) tracks, want at least 3"
[ "$wav" -ge 1 ] || bad "music: no .wav track"
[ "$mp3" -ge 1 ] || bad "music: no .mp3 track"
exit $fail
