#include "kit/window_hints.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QHash>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace kit::WindowHints {

namespace {
xcb_connection_t *connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
}  // namespace

// Every screen sets the same hints: each name is asked of the X server once
// per connection.
uint32_t atom(const char *name)
{
    xcb_connection_t *c = connection();
    if (!c)
        return XCB_ATOM_NONE;
    static xcb_connection_t *knownFor = nullptr;
    static QHash<QByteArray, xcb_atom_t> known;
    if (knownFor != c) {
        known.clear();
        knownFor = c;
    }
    const auto found = known.constFind(name);
    if (found != known.constEnd())
        return *found;
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    if (reply)  // none: the connection failed, and nothing is kept
        known.insert(name, a);
    free(reply);
    return a;
}

namespace {

// The Motif hints window managers read for a frame's buttons and actions.
enum : uint32_t { FunctionsGiven = 1, DecorationsGiven = 2 };
enum : uint32_t { Move = 4, Close = 32 };
enum : uint32_t { Border = 2, Title = 8 };

void setFrame(QWidget *window, uint32_t functions)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    const xcb_atom_t hints = atom("_MOTIF_WM_HINTS");
    const uint32_t value[5] = {FunctionsGiven | DecorationsGiven, functions, Border | Title, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), hints, hints, 32, 5, value);
    xcb_flush(c);
}
}  // namespace

void keepOutOfWindowLists(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    const xcb_atom_t state[] = {atom("_NET_WM_STATE_SKIP_TASKBAR"), atom("_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(c, XCB_PROP_MODE_APPEND, xcb_window_t(window->winId()), atom("_NET_WM_STATE"), XCB_ATOM_ATOM,
                        32, 2, state);
    xcb_flush(c);
}

void flush()
{
    if (xcb_connection_t *c = connection())
        xcb_flush(c);
}

void captionOnly(QWidget *window)
{
    setFrame(window, Move);
    // Window managers that offer minimise on any framed window whatever the
    // hints above (openbox) leave it off a toolbar's frame: the caption-only
    // window is a small palette of that kind.
    xcb_connection_t *c = connection();
    if (!c)
        return;
    const xcb_atom_t types[] = {atom("_NET_WM_WINDOW_TYPE_TOOLBAR"), atom("_NET_WM_WINDOW_TYPE_UTILITY")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atom("_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 2, types);
    xcb_flush(c);
}
void dialogFrame(QWidget *window) { setFrame(window, Move | Close); }

}  // namespace kit::WindowHints
