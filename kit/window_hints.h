// What the window manager is told about a window beyond Qt's flags (X11 only;
// elsewhere nothing). A window manager forgets some of it (the window's state)
// when a window is hidden, so it is told again before every map.
#pragma once

#include <QList>
#include <cstdint>

class QWidget;

namespace kit::WindowHints {

enum class Role {
    // A screen: no frame, and nothing the window manager may do to it (no
    // move, no resize, no minimise).
    Screen,
    // A screen with a caption bar of its own: no frame, moved by the window
    // manager when the player drags its caption, nothing more.
    CaptionedScreen,
    // A notice or error box: a dialog frame that can be moved and closed,
    // never minimised or maximised.
    Box,
};

// Out of the task bar, the pager and the window switcher (the program's one
// entry there is the task-bar entry), the window type and the actions the
// window manager may offer. Call it before each map, with the window hidden.
void beforeMap(QWidget *window, Role role);
// Asks the window manager to keep a just-mapped window out of the window
// lists: it may still have been forgetting the window's state from its last
// hiding when the map came.
void afterMap(QWidget *window);

// The program's windows as the X server stacks them, bottom to top (through
// the window manager's list, which holds the windows it manages); empty
// without an X display or a window manager that keeps the list.
QList<uint32_t> stackingOrder();
// Whether the watched property of the root window (the window manager's
// stacking list) is the one in this X event; installs the watch on first use.
bool isStackingChange(const void *xcbEvent);
void watchStacking();
// The window a mouse button went down on, in this X event (the core event or
// the input extension's); 0 for any other event.
uint32_t pressedWindow(const void *xcbEvent);

// Gives the keyboard to a shown window without asking the window manager to
// activate it (which may restack the program's windows as it sees fit).
void giveKeyboard(QWidget *window);

// The X server's number for an atom's name (0 without an X display).
uint32_t atom(const char *name);
// Sends what the program has asked of the display so far (windows shown,
// raised) without waiting for its event loop.
void flush();

}  // namespace kit::WindowHints
