// Keyboard play: every screen can be played without a mouse. Tab and
// Shift+Tab move the focus through the front screen's focus stops in reading
// order (top to bottom, then left to right), as do the arrow keys outside a
// list or the name field; Enter or Space clicks the focused stop (on a list:
// picks the current entry and, with Enter, opens it as a double-click would);
// F6 and Shift+F6 go to the next game window a mouse could reach, as a click
// on it would. While the keyboard is in use the focused stop wears a ring and
// shows its hover hint; the first press of the mouse takes both away again.
#pragma once
#include <QList>

namespace kit {

class Control;
class Form;

// Call once the QApplication exists.
void installKeyboardPlay();

// The controls of a screen that the keyboard stops at, in reading order: the
// visible, enabled ones that react to a click (a caption-less label shows
// nothing and is left out) and a mouse could reach, plus the lists and the
// edit field.
QList<Control *> focusStops(Form *form);

// A screen came to the front. Shown anew, the focus goes to its first stop
// (the layout's active control, where that is one); brought forward again, it
// stays on the stop it was on while that is still one.
void screenInFront(Form *form, bool shownAnew);
// Moves the focus by `step` stops (1 or -1), wrapping round; false if the
// screen has none. `byPlayer`: the keyboard moved it (the ring and the hint follow).
bool moveFocus(Form *form, int step, bool byPlayer);

// The player is playing with the keys (since the last press of the mouse).
bool keyboardInUse();

}  // namespace kit
