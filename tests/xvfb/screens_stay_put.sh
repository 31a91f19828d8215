#!/bin/sh
# What the window manager (openbox) may do with the game's windows, through
# real input: every screen stays out of the task bar, the pager and the
# window switcher however often it is shown (openbox forgets a window's state
# when it is hidden); a screen cannot be moved (Alt+drag), resized or
# minimised; the music window has no frame, moves when its own caption bar is
# dragged and stays up when the window manager is asked to close it; every
# window carries the game's icon.
#   screens_stay_put.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
. "$(dirname "$0")/session.sh"
trap end_session EXIT INT TERM

start_desktop
no_sound
start_game "$build"

# The game's managed windows: every one out of the window lists but the
# task-bar entry, and every one with an icon.
client_list() { xprop -root _NET_CLIENT_LIST | sed 's/.*# //; s/,/ /g'; }
check_window_lists() {
    listed=""
    for w in $(client_list); do
        xprop -id "$w" _NET_WM_ICON 2>/dev/null | grep -q 'not found' && fail "$1: window $w ($(xprop -id "$w" WM_NAME)) has no icon"
        state=$(xprop -id "$w" _NET_WM_STATE)
        case $state in
            *SKIP_TASKBAR*SKIP_PAGER* | *SKIP_PAGER*SKIP_TASKBAR*) ;;
            *) listed="$listed $w" ;;
        esac
    done
    [ "$(echo $listed | wc -w)" -eq 1 ] || fail "$1: windows in the task bar:$(for w in $listed; do printf ' %s (%s)' "$w" "$(xprop -id "$w" WM_NAME _NET_WM_STATE | tr '\n' ' ')"; done)"
    xprop -id $listed WM_NAME | grep -q '"Tarnvale(Demo)"' || fail "$1: the task bar shows $(xprop -id $listed WM_NAME)"
}
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
hidden() { ! viewable "$1"; }
corner() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x "," y }'; }

wait_for 60 has_box || fail "no font notice"
check_window_lists "at the font notice"
to_the_intro_screen
click_at "$intro" 344 12  # skips the clip
answer_box                # the story
wait_for 30 sh -c "[ -n \"\$(xdotool search --onlyvisible --name '^Перенеси меня\$' 2>/dev/null)\" ]" || fail "no music window"
hall=$(windows_of_size 640 480 | head -n 1)
[ -n "$hall" ] || fail "no hall"
check_window_lists "in the hall"

# Out to the entrance and back, three times: each screen is hidden and shown
# again, and the window lists are read each time.
for round in 1 2 3; do
    click_at "$hall" 456 116    # the way out
    wait_for 20 hidden "$hall" || fail "round $round: the hall stays"
    entrance=$(windows_of_size 640 480 | head -n 1)
    [ -n "$entrance" ] || fail "round $round: no entrance"
    wait_for 10 sh -c "xprop -id $entrance _NET_WM_STATE | grep -q SKIP_TASKBAR" || true
    check_window_lists "round $round, at the entrance"
    click_at "$entrance" 220 112  # the restaurant's door
    wait_for 20 viewable "$hall" || fail "round $round: the hall did not come back"
    wait_for 20 hidden "$entrance" || fail "round $round: the entrance stays"
    wait_for 10 sh -c "xprop -id $hall _NET_WM_STATE | grep -q SKIP_TASKBAR" || true
    check_window_lists "round $round, back in the hall"
    say "round $round: only the task-bar entry in the window lists"
done

# A screen: nothing to move, resize or minimise it with.
actions=$(xprop -id "$hall" _NET_WM_ALLOWED_ACTIONS)
for action in MOVE RESIZE MINIMIZE MAXIMIZE; do
    case $actions in *"_NET_WM_ACTION_$action"*) fail "the hall offers $action: $actions" ;; esac
done
before=$(corner "$hall")
xdotool mousemove --window "$hall" 300 300 keydown alt mousedown 1
xdotool mousemove_relative --sync 60 40 mousemove_relative --sync 60 40
xdotool mouseup 1 keyup alt
[ "$(corner "$hall")" = "$before" ] || fail "Alt+drag moved the hall from $before to $(corner "$hall")"
xdotool windowminimize "$hall"
up() { viewable "$hall" && ! xprop -id "$hall" _NET_WM_STATE | grep -q HIDDEN; }
wait_for 10 up || fail "the minimised hall stays down"
[ "$(corner "$hall")" = "$before" ] || fail "the hall moved to $(corner "$hall")"
say "the hall: no move, resize or minimise offered; Alt+drag and minimise leave it at $before"

# The music window: no frame, its own caption bar moves it, a close request
# leaves it up.
music=$(xdotool search --onlyvisible --name '^Перенеси меня$' | head -n 1)
extents=$(xprop -id "$music" _NET_FRAME_EXTENTS)
case $extents in *"= 0, 0, 0, 0"*) ;; *) fail "the music window has a frame: $extents" ;; esac
actions=$(xprop -id "$music" _NET_WM_ALLOWED_ACTIONS)
for action in RESIZE MINIMIZE MAXIMIZE; do
    case $actions in *"_NET_WM_ACTION_$action"*) fail "the music window offers $action: $actions" ;; esac
done
before=$(corner "$music")
xdotool mousemove --window "$music" 30 10 mousedown 1
xdotool mousemove_relative --sync 40 30 mousemove_relative --sync 40 30
xdotool mouseup 1
moved() { [ "$(corner "$music")" != "$before" ]; }
wait_for 10 moved || fail "dragging its caption did not move the music window from $before"
say "the music window: no frame, dragged by its caption from $before to $(corner "$music")"
wmctrl -i -c "$music"
# Something the game answers after the close request: the way out of the hall.
click_at "$hall" 456 116
wait_for 20 hidden "$hall" || fail "the hall stays after the music window's close"
viewable "$music" || fail "a close request closed the music window"
say "a close request leaves the music window up"
grep -q 'not created in the main() thread' "$scratch/game.log" && fail "Qt's application was made on another thread"
say "PASS"
