// Hover hints. On each mouse move, before the control's own mouse-move handler
// runs, the hint's owner is chosen: the control under the mouse if its own hint
// is on and not empty, otherwise nothing. A new owner gets its tooltip after
// 500 ms of rest; the tooltip goes after 2500 ms, on leaving, or on a click.
#pragma once
#include <QString>

namespace kit {

class Control;

class Hints {
public:
    static constexpr int kDelayMs = 500;
    static constexpr int kLifeMs = 2500;

    static void mouseMovedOver(Control *control);
    static void mouseLeft(Control *control);
    // The keyboard's focus came to the control: its hint, if on, comes up
    // beside it after the same wait (the focus moving on takes it away).
    static void focusedOn(Control *control);
    static void cancel();
    // A control that goes away stops owning the hint (its wait and life run out harmlessly).
    static void forget(Control *control);

    // The tooltip on display: its control, or null.
    static Control *showing();
    static QString text();
};

}  // namespace kit
