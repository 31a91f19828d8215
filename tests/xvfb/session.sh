# A real desktop session for tests of the real program, sourced by them:
# a private X server (Xvfb, first free display) with the openbox window
# manager, optionally a private PulseAudio server whose only sink is a null
# sink, and helpers that drive the game through the X server's own input.
# Everything started here is stopped by end_session (call it from a trap).

scratch=$(mktemp -d)
chmod 700 "$scratch"
started=""

say() { printf '%s\n' "$*"; }
fail() { say "FAIL: $*"; [ -f "$scratch/game.log" ] && { say "--- game's output"; tail -n 40 "$scratch/game.log"; }; exit 1; }

# Runs the command until it succeeds or the seconds run out.
wait_for() {
    seconds=$1; shift
    end=$(( $(date +%s) + seconds ))
    until "$@" >/dev/null 2>&1; do
        [ "$(date +%s)" -lt "$end" ] || return 1
        sleep 0.1
    done
}

end_session() {
    for pid in $started; do kill "$pid" 2>/dev/null || true; done
    for pid in $started; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}

start_desktop() {
    # A display number of its own, drawn at random from a wide range: the first
    # free number (Xvfb -displayfd) is the one another test's server has just
    # left, and a server still shutting down there can take the new one's
    # socket with it. Taken numbers are drawn again.
    for attempt in 1 2 3 4 5 6 7 8; do
        number=$(( $(od -An -N2 -tu2 /dev/urandom) % 5000 + 1000 ))
        : >"$scratch/display"
        Xvfb ":$number" -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset 5>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
        xvfb=$!
        started="$started $xvfb"
        wait_for 30 sh -c "grep -q '[0-9]' '$scratch/display' || ! kill -0 $xvfb" || fail "Xvfb did not start"
        if grep -q '[0-9]' "$scratch/display" && wait_for 10 xdpyinfo -display ":$number"; then
            DISPLAY=:$number
            export DISPLAY
            break
        fi
        say "Xvfb could not serve display :$number (attempt $attempt)"
        kill "$xvfb" 2>/dev/null || true
    done
    [ -n "${DISPLAY:-}" ] && [ "$DISPLAY" = ":$number" ] || { cat "$scratch/xvfb.log"; fail "Xvfb did not start"; }
    # openbox once more if it could not open the display it was given, with
    # what it and the X server said (seen once in many runs, not understood).
    for attempt in 1 2; do
        openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
        wm=$!
        started="$started $wm"
        wait_for 30 sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || ! kill -0 $wm" &&
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        say "openbox did not start (attempt $attempt): $(kill -0 "$wm" 2>/dev/null && echo "it runs but has not claimed the screen" || echo "it has ended")"
        say "--- openbox's output"; cat "$scratch/openbox.log"
        say "--- the X server: $(kill -0 "$xvfb" 2>/dev/null && echo runs || echo "has ended")"; cat "$scratch/xvfb.log"
        kill "$wm" 2>/dev/null || true
    done
    fail "openbox did not start"
}

# A sound server of the test's own, as on a desktop whose sound works; the
# game finds it through PULSE_SERVER. Runs as root too (CI machines are).
start_sound_server() {
    mkdir -p "$scratch/pulse" "$scratch/pulse-home"
    XDG_RUNTIME_DIR=$scratch PULSE_RUNTIME_PATH=$scratch/pulse HOME=$scratch/pulse-home \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
        --load="module-null-sink sink_name=null" --load="module-native-protocol-unix socket=$scratch/pulse/native" \
        --log-target=stderr >"$scratch/pulse.log" 2>&1 &
    started="$started $!"
    PULSE_SERVER=unix:$scratch/pulse/native
    export PULSE_SERVER
    wait_for 30 pactl info || { cat "$scratch/pulse.log"; fail "the sound server did not start"; }
}

# No sound output at all: no server to find or start, no sound card.
no_sound() {
    PULSE_SERVER=unix:$scratch/no-server
    printf 'autospawn = no\n' >"$scratch/client.conf"
    : >"$scratch/asound.conf"
    PULSE_CLIENTCONFIG=$scratch/client.conf ALSA_CONFIG_PATH=$scratch/asound.conf
    export PULSE_SERVER PULSE_CLIENTCONFIG ALSA_CONFIG_PATH
}

# Records what reaches the null sink until stop_recording; `loudest NAME
# [SKIP]` prints the largest sample (16-bit, 0 is silence) of the recording so
# far, leaving out its first SKIP bytes (8000 samples of 2 bytes a second).
start_recording() {
    parec -d null.monitor --raw --format=s16le --channels=1 --rate=8000 >"$scratch/$1.raw" 2>/dev/null &
    recorder=$!
    started="$started $recorder"
}
stop_recording() { kill "$recorder" 2>/dev/null; wait "$recorder" 2>/dev/null || true; }
loudest() {
    tail -c +$(( ${2:-0} + 1 )) "$scratch/$1.raw" | od -An -td2 -v | awk '{ for (i = 1; i <= NF; i++) { v = $i < 0 ? -$i : $i; if (v > m) m = v } } END { print m + 0 }'
}

# The game from its build folder, with a home of its own.
start_game() {
    mkdir -p "$scratch/home"
    (cd "$1" && HOME=$scratch/home XDG_DATA_HOME=$scratch/home/share exec ./tarnvale) >"$scratch/game.log" 2>&1 &
    game=$!
    started="$started $game"
}

# The game's visible windows of a given size, or its boxes (captioned with the
# application title and larger than the task-bar entry's 1x1 window).
windows_of_size() {
    for w in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null); do
        xwininfo -id "$w" 2>/dev/null | grep -q "Width: $1\$" && xwininfo -id "$w" | grep -q "Height: $2\$" && echo "$w"
    done
}
boxes() {
    # Screens without a caption share the title; a box is the one dialog among them.
    for w in $(xdotool search --onlyvisible --name '^Tarnvale\(Demo\)$' 2>/dev/null); do
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_DIALOG' && echo "$w"
    done
}
has_box() { [ -n "$(boxes)" ]; }
no_box() { [ -z "$(boxes)" ]; }

# Answers the box in front with its default button, through the keyboard.
answer_box() {
    wait_for 20 has_box || fail "no box to answer"
    box=$(boxes | head -n 1)
    xdotool windowactivate --sync "$box" key --clearmodifiers Return
    wait_for 10 sh -c "! xwininfo -id $box | grep -q IsViewable" || fail "the box did not close"
}

# Clicks at a point of a window, as the player's mouse would.
click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# From the start to the intro screen: every box answered (the font notice),
# then "Go!" pressed until the loading bar lets it through and the intro
# screen is up. Sets `title` and `intro`, the two screens' windows.
to_the_intro_screen() {
    wait_for 60 has_box || fail "no font notice"
    answer_box
    while wait_for 1 has_box; do answer_box; done
    title=$(windows_of_size 640 480 | head -n 1)
    [ -n "$title" ] || fail "no title screen"
    wait_for 30 intro_is_up || fail "the intro screen did not come up"
    intro=$(windows_of_size 640 480 | grep -v "^$title\$" | head -n 1)
}
intro_is_up() {
    [ -n "$(windows_of_size 640 480 | grep -v "^$title\$")" ] && return 0
    click_at "$title" 320 60
    return 1
}

# A region of a window, captured now.
shot() { import -window "$1" -crop "$2" +repage "$scratch/$3.png"; }
differs() { [ "$(compare -metric AE "$scratch/$1.png" "$scratch/$2.png" null: 2>&1 | cut -d' ' -f1)" -gt 500 ]; }

# The intro clip's demuxer and decoder are in the game's process: the media
# layer has prerolled the clip, or played it.
clip_ready() { grep -q 'libgstavi\.so' "/proc/$game/maps" && grep -q 'libgstjpeg\.so' "/proc/$game/maps"; }
# Ends the game started last, so that another may start.
end_game() { kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; }
