// What the window manager is told about a window beyond Qt's flags (X11 only;
// elsewhere nothing). Set before the window is first shown.
#pragma once

#include <cstdint>

class QWidget;

namespace kit::WindowHints {

// Out of the task bar, the pager and the window switcher: the program's one
// entry there is the task-bar entry.
void keepOutOfWindowLists(QWidget *window);
// A caption bar without buttons: the window can be moved, nothing more (a
// window manager that always offers close, such as openbox, keeps that one).
void captionOnly(QWidget *window);
// A dialog frame: moved and closed, never minimised or maximised.
void dialogFrame(QWidget *window);
// The X server's number for an atom's name (0 without an X display).
uint32_t atom(const char *name);
// Sends what the program has asked of the display so far (windows shown,
// raised) without waiting for its event loop.
void flush();

}  // namespace kit::WindowHints
