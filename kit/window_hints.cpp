#include "kit/window_hints.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QHash>
#include <QWidget>
#include <array>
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

// The X server's numbers for the names, asked once per connection and all of
// a call's names in one round trip: every screen sets the same hints.
template <size_t N>
std::array<xcb_atom_t, N> atoms(xcb_connection_t *c, const std::array<const char *, N> &names)
{
    static xcb_connection_t *knownFor = nullptr;
    static QHash<QByteArray, xcb_atom_t> known;
    if (knownFor != c) {
        known.clear();
        knownFor = c;
    }
    std::array<xcb_intern_atom_cookie_t, N> asked{};
    for (size_t i = 0; i < N; ++i)
        if (!known.contains(names[i]))
            asked[i] = xcb_intern_atom(c, 0, uint16_t(strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> result{};
    for (size_t i = 0; i < N; ++i) {
        if (!known.contains(names[i])) {
            xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, asked[i], nullptr);
            if (reply)  // none: the connection failed, and nothing is set
                known.insert(names[i], reply->atom);
            result[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            free(reply);
        } else {
            result[i] = known.value(names[i]);
        }
    }
    return result;
}

// The Motif hints window managers read for a frame's buttons and actions.
enum : uint32_t { FunctionsGiven = 1, DecorationsGiven = 2 };
enum : uint32_t { Move = 4, Close = 32 };
enum : uint32_t { Border = 2, Title = 8 };

void setFrame(QWidget *window, uint32_t functions)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    const xcb_atom_t hints = atoms<1>(c, {"_MOTIF_WM_HINTS"})[0];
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
    const auto a = atoms<3>(c, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    const xcb_atom_t state[] = {a[1], a[2]};
    xcb_change_property(c, XCB_PROP_MODE_APPEND, xcb_window_t(window->winId()), a[0], XCB_ATOM_ATOM, 32, 2, state);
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
    const auto a = atoms<3>(c, {"_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_TOOLBAR", "_NET_WM_WINDOW_TYPE_UTILITY"});
    const xcb_atom_t types[] = {a[1], a[2]};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), a[0], XCB_ATOM_ATOM, 32, 2, types);
    xcb_flush(c);
}
void dialogFrame(QWidget *window) { setFrame(window, Move | Close); }

}  // namespace kit::WindowHints
