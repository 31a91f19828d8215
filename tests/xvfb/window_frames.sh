#!/bin/sh
# The game's windows as the window manager (openbox) sees them: a box has a
# dialog frame that cannot be maximised or resized, and if the window manager
# minimises it anyway it comes straight back (it is modal: unseen, it would
# hold the game up); the music window cannot be minimised or maximised; only
# the task-bar entry is in the task bar, and it never shows as a window;
# closing that entry, as a task bar's close does, ends the game.
#   window_frames.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
. "$(dirname "$0")/session.sh"
trap end_session EXIT INT TERM

start_desktop
no_sound
start_game "$build"
wait_for 60 has_box || fail "no font notice"
box=$(boxes | head -n 1)
actions() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS; }
wait_for 10 sh -c "xprop -id $box _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MOVE" || fail "openbox does not manage the box"
actions "$box" | grep -q MAXIMIZE && fail "the box can be maximised: $(actions "$box")"
actions "$box" | grep -q RESIZE && fail "the box can be resized: $(actions "$box")"
actions "$box" | grep -q CLOSE || fail "the box cannot be closed: $(actions "$box")"
say "the box: $(actions "$box" | sed 's/.*= //')"

# Minimised by the window manager, the box comes back by itself.
xdotool windowminimize "$box"
back() { xwininfo -id "$box" | grep -q IsViewable && ! xprop -id "$box" _NET_WM_STATE | grep -q HIDDEN; }
wait_for 10 back || fail "the minimised box stays down"
say "the minimised box came back"

ended() { state=$(ps -o stat= -p "$game" 2>/dev/null); [ -z "$state" ] || [ "${state#Z}" != "$state" ]; }

# Only the task-bar entry is in the task bar; it is never a visible window.
in_task_bar=""
for w in $(xprop -root _NET_CLIENT_LIST | sed 's/.*# //; s/,/ /g'); do
    xprop -id "$w" _NET_WM_STATE | grep -q SKIP_TASKBAR || in_task_bar="$in_task_bar $w"
done
[ "$(echo $in_task_bar | wc -w)" -eq 1 ] || fail "windows in the task bar:$in_task_bar"
entry=$(echo $in_task_bar)
xprop -id "$entry" WM_NAME | grep -q '"Tarnvale(Demo)"' || fail "the task bar shows $(xprop -id "$entry" WM_NAME)"
xwininfo -id "$entry" | grep -q IsViewable && fail "the task-bar entry shows as a window"
say "the task bar: Tarnvale(Demo) alone, never shown as a window"

# The music window in the hall: caption only, no minimise, no maximise.
to_the_intro_screen
click_at "$intro" 344 12
answer_box
music_up() { w=$(xdotool search --onlyvisible --name '^Перенеси меня$' 2>/dev/null | head -n 1); [ -n "$w" ]; }
wait_for 30 music_up || fail "no music window"
music=$(xdotool search --onlyvisible --name '^Перенеси меня$' | head -n 1)
wait_for 10 sh -c "xprop -id $music _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MOVE" || fail "openbox does not manage the music window"
actions "$music" | grep -q MINIMIZE && fail "the music window can be minimised: $(actions "$music")"
actions "$music" | grep -q MAXIMIZE && fail "the music window can be maximised: $(actions "$music")"
say "the music window: $(actions "$music" | sed 's/.*= //')"

# Closed from the task bar (a close request to the window manager, which asks
# the window to close), the game ends, even with its font notice open: a fresh
# game, closed at the notice.
kill "$game"
wait_for 10 ended || fail "the first game did not end"
start_game "$build"
wait_for 60 has_box || fail "no font notice in the second game"
entry=""
for w in $(xprop -root _NET_CLIENT_LIST | sed 's/.*# //; s/,/ /g'); do
    xprop -id "$w" _NET_WM_STATE | grep -q SKIP_TASKBAR || entry=$w
done
[ -n "$entry" ] || fail "the second game has no task-bar entry"
wmctrl -i -c "$entry"
wait_for 10 ended || fail "the game runs on after its task-bar entry was closed at the notice"
say "closed from the task bar at the font notice, the game ended"
say "PASS"
