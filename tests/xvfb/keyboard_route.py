#!/usr/bin/python3
# The demo's opening played with the keys alone on a real desktop, with the
# accessibility tree read at each step as a screen reader reads it: from the
# title to the hall, into the dwarf's dialogue, through an answer and out,
# to the entrance for Tanya's loan, and across the desert map to the bar.
# Every focus stop on the way has a name; the lines the player must hear are
# announced. Keys go through the X server (xdotool), one at a time, each
# after the tree shows that the one before has done its work.
#   keyboard_route.py BUILD_DIR SCRATCH_DIR   (run by keyboard_route.sh)
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

build, scratch = sys.argv[1], sys.argv[2]
DEADLINE = 60  # seconds for any one step, however busy the machine
BOX_TITLE = "Tarnvale(Demo)"
announced = []  # names said as they changed: dialogue lines, message lines


def say(text):
    print(text, flush=True)


def fail(text):
    say("FAIL: " + text)
    sys.exit(1)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, check, seconds=DEADLINE):
    end = time.monotonic() + seconds
    while True:
        pump()
        try:
            result = check()
        except Exception:  # an object that went away while being read
            result = None
        if result:
            return result
        if time.monotonic() > end:
            try:
                seen = "; the focus: %r; windows: %s" % (focused(), [(w.name, w.getState().contains(
                    pyatspi.STATE_ACTIVE)) for w in showing_windows()])
            except Exception as e:
                seen = "; the tree could not be read: %s" % e
            fail("waited %d s for %s%s" % (seconds, what, seen))
        time.sleep(0.05)


def on_name_changed(event):
    try:
        if event.source and event.source.get_process_id() == game.pid:
            announced.append(event.source.name)
    except Exception:
        pass


def game_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == game.pid:
            return app
    return None


def children(obj):
    try:
        return [c for c in obj if c is not None]
    except Exception:
        return []


def showing_windows():
    app = game_app()
    if app is None:
        return []
    app.clear_cache()
    return [w for w in children(app) if w.getState().contains(pyatspi.STATE_SHOWING)]


def find(obj, test):
    for child in children(obj):
        if test(child):
            return child
        found = find(child, test)
        if found is not None:
            return found
    return None


class Focus:
    def __init__(self, window, obj):
        self.window = window.name
        self.name = obj.name
        self.role = obj.getRoleName()
        self.description = obj.description
        extents = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.place = (extents.x, extents.y, extents.width, extents.height)

    def __eq__(self, other):
        return other is not None and (self.window, self.name, self.role, self.place) == (
            other.window, other.name, other.role, other.place)

    def __repr__(self):
        return "%s: %s «%s»" % (self.window, self.role, self.name)


def focused():
    """The object the tree says has the focus, in the active window."""
    for window in showing_windows():
        if not window.getState().contains(pyatspi.STATE_ACTIVE):
            continue
        obj = find(window, lambda o: o.getState().contains(pyatspi.STATE_FOCUSED))
        if obj is not None:
            return Focus(window, obj)
    return None


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def press_and_wait(name, what, check):
    key(name)
    return wait_for(what, check)


def window_named(name):
    return any(w.name == name for w in showing_windows())


def focus_in(window):
    f = focused()
    return f if f is not None and f.window == window else None


def box_up():
    f = focused()
    return f if f is not None and f.window == BOX_TITLE and f.role == "push button" else None


def answer_box():
    """The box in front, answered with Enter; returns its text."""
    wait_for("a box with its OK focused", box_up)
    box = [w for w in showing_windows() if w.name == BOX_TITLE and w.getRoleName() == "dialog"]
    text = box[0].description if box else ""
    key("Return")
    wait_for("the box to close", lambda: not box_up())
    return text


def tab_to(window, name):
    """Tab until the focus in the window is on the stop named so."""
    seen = []
    for _ in range(30):
        f = wait_for("the focus in «%s»" % window, lambda: focus_in(window))
        if f.name == name:
            return f
        seen.append(f.name)
        press_and_wait("Tab", "the focus to move on from «%s»" % f.name,
                       lambda: (lambda g: g if g is not None and not g == f else None)(focus_in(window)))
    fail("no stop «%s» in «%s»; went past %s" % (name, window, seen))


def stops_of(window, quiet=False):
    """One round of Tab from the first stop: every stop's name as the tree reads it."""
    first = wait_for("the focus in «%s»" % window, lambda: focus_in(window))
    round_ = [first]
    while True:
        last = round_[-1]
        f = press_and_wait("Tab", "Tab to move on from «%s»" % last.name,
                           lambda: (lambda g: g if g is not None and not g == last else None)(focus_in(window)))
        if f == first:
            break
        round_.append(f)
        if len(round_) > 30:
            fail("Tab never comes back round in «%s»" % window)
    for f in round_:
        if not f.name.strip():
            fail("a nameless focus stop in «%s»: %r" % (window, f))
    if quiet:
        return round_
    say("stops of «%s» in Tab order:" % window)
    for i, f in enumerate(round_, 1):
        say("  %d. %s «%s»%s" % (i, f.role, f.name, " — " + f.description if f.description else ""))
    return round_


def heard(text, what):
    wait_for("«%s» to be announced (%s)" % (text, what), lambda: text in announced)


def shot(name):
    """A picture of the desktop, when asked for (KEYBOARD_ROUTE_SHOTS=folder), to look at."""
    folder = os.environ.get("KEYBOARD_ROUTE_SHOTS")
    if folder:
        time.sleep(0.7)  # only for the picture: the hint's wait, so that it shows
        subprocess.run(["import", "-window", "root", os.path.join(folder, name + ".png")], check=True)


def into_the_hall():
    """The hall shown anew, the music window over it: F6 to the hall."""
    wait_for("the music window or the hall", lambda: focus_in("Музыка") or focus_in("Ресторан"))
    if focus_in("Музыка"):
        press_and_wait("F6", "F6 to the hall", lambda: focus_in("Ресторан"))


def npc_line(window):
    """The character's line as the tree reads it: the text in the speech panel."""
    for w in showing_windows():
        if w.name == window:
            panel = find(w, lambda o: o.getRoleName() == "panel" and children(o))
            if panel is not None:
                return children(panel)[0].name
    return None


pyatspi.Registry.getDesktop(0)  # the registry runs before the game starts
pyatspi.Registry.registerEventListener(on_name_changed, "object:property-change:accessible-name")
os.makedirs(os.path.join(scratch, "home"), exist_ok=True)
environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=os.path.join(scratch, "home"),
                   XDG_DATA_HOME=os.path.join(scratch, "home", "share"))
log = open(os.path.join(scratch, "game.log"), "w")
game = subprocess.Popen(["./tarnvale"], cwd=build, env=environment, stdout=log, stderr=subprocess.STDOUT)
try:
    wait_for("the game in the accessibility tree", game_app)
    # The font notice (and any box the font's copy brings), then the title.
    say("the font notice: " + answer_box())
    title = "Tarnvale: начало игры"
    while not focus_in(title):
        if box_up():
            say("a box: " + answer_box())
        pump()
        time.sleep(0.05)
    f = focus_in(title)
    if f.name != "Имя героя":
        fail("the title's focus is on %r, not the name field" % f)
    say("the title: the focus on %r" % f)
    # Tab away and back: the field's prompt is selected, and typing replaces it.
    press_and_wait("Tab", "Tab to Go!", lambda: (focus_in(title) or f).name == "Начать игру")
    press_and_wait("shift+Tab", "Shift+Tab back to the name", lambda: (focus_in(title) or f).name == "Имя героя")
    subprocess.run(["xdotool", "type", "--delay", "60", "Ivan"], check=True)
    press_and_wait("Tab", "Tab to Go!", lambda: (focus_in(title) or f).name == "Начать игру")
    key("space")
    wait_for("the intro screen", lambda: focus_in("Вступительный ролик"))
    tab_to("Вступительный ролик", "Играть")
    key("space")
    say("the opening story: %.60s…" % answer_box())

    hall_window = "Ресторан"
    into_the_hall()
    hall = stops_of(hall_window)
    shot("hall")
    if [f.name for f in hall][:1] != ["Вы видите серьезного мужчину с кейсом!"]:
        fail("the hall's first stop is not Dick by his hint: %r" % hall[:1])

    # Into the dwarf's dialogue: his line is announced as it is written.
    tab_to(hall_window, "Вы видите карлика, поющего что-то под нос!")
    key("Return")
    wait_for("the dwarf's dialogue", lambda: focus_in("Карлик"))
    line = wait_for("the dwarf's line in the tree", lambda: npc_line("Карлик"))
    heard(line, "the dwarf's opening line")
    dialogue = stops_of("Карлик")
    shot("dialogue")
    # An answer: the first option, then the new line is heard.
    tab_to("Карлик", dialogue[1].name)
    key("space")
    answer = wait_for("the dwarf's answer", lambda: (lambda l: l if l and l != line else None)(npc_line("Карлик")))
    heard(answer, "the dwarf's answer")
    say("the dwarf answers: " + answer)
    tab_to("Карлик", dialogue[-1].name)
    key("Return")
    back = wait_for("the hall again", lambda: focus_in(hall_window))
    say("out of the dialogue, back on %r" % back)

    # To the entrance; Tanya, visited until she lends the fifty coins.
    entrance = "Вход в ресторан"
    tab_to(hall_window, "Выход из ресторана!")
    key("Return")
    wait_for("the entrance", lambda: focus_in(entrance))
    tanya = "Вы видите весёлую,но чем то озабоченную девушку!"
    for visit in range(4):
        tab_to(entrance, tanya)
        key("Return")
        wait_for("Tanya's dialogue", lambda: focus_in("Таня"))
        options = stops_of("Таня", quiet=visit > 0)
        if visit < 3:  # good-bye, and the next visit is her next stage
            tab_to("Таня", options[-1].name)
            key("Return")
            wait_for("the entrance again", lambda: focus_in(entrance))
    # Her fourth time: the first option, and she lends the coins.
    tab_to("Таня", options[1].name)
    key("space")
    wait_for("the message window", lambda: focus_in("Сообщения"))
    heard("У вас теперь 50 монет!", "the message window's new line")
    stops_of("Сообщения")
    tab_to("Сообщения", "OK")
    key("Return")
    wait_for("Tanya again", lambda: focus_in("Таня"))
    tab_to("Таня", stops_of("Таня", quiet=True)[-1].name)
    key("Return")
    # Back to the dwarf, who opens the way into the desert.
    tab_to(entrance, "Вход в ресторан!")
    key("Return")
    into_the_hall()
    tab_to(hall_window, "Вы видите карлика, поющего что-то под нос!")
    key("Return")
    wait_for("the dwarf's dialogue", lambda: focus_in("Карлик"))
    tab_to("Карлик", stops_of("Карлик", quiet=True)[-1].name)
    key("Return")
    wait_for("the hall", lambda: focus_in(hall_window))
    tab_to(hall_window, "Выход из ресторана!")
    key("Return")
    tab_to(entrance, "В пустыню")
    key("Return")
    map_window = "Карта пустыни"
    wait_for("the desert map", lambda: focus_in(map_window))
    desert = stops_of(map_window)
    shot("map")
    # F6 reaches the music window beside the map, and comes back.
    music = press_and_wait("F6", "F6 to the music window", lambda: focus_in("Музыка"))
    say("the music window's one stop: %r" % music)
    if not music.name.strip():
        fail("the music list has no name")
    press_and_wait("F6", "F6 back to the map", lambda: focus_in(map_window))
    tab_to(map_window, 'Бар "Хлам"')
    key("Return")
    say("the fall on the way: %.60s…" % answer_box())
    wait_for("the bar", lambda: focus_in('Бар "Хлам"'))
    bar = stops_of('Бар "Хлам"')
    say("lines announced on the way: %d" % len(announced))
    say("PASS")
finally:
    game.kill()
    game.wait()
