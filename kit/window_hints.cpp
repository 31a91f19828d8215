#include "kit/window_hints.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QHash>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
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

xcb_window_t rootWindow(xcb_connection_t *c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

struct FreeReply {
    void operator()(void *reply) const { free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;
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
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr));
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    if (reply)  // none: the connection failed, and nothing is kept
        known.insert(name, a);
    return a;
}

namespace {

// The Motif hints window managers read for a frame's buttons and actions.
enum : uint32_t { FunctionsGiven = 1, DecorationsGiven = 2 };
enum : uint32_t { Move = 4, Close = 32 };
enum : uint32_t { Border = 2, Title = 8 };

QList<xcb_atom_t> atomList(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_ATOM, 0, 1024), nullptr));
    QList<xcb_atom_t> atoms;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        atoms = QList<xcb_atom_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
    }
    return atoms;
}

void setAtoms(xcb_connection_t *c, xcb_window_t window, const char *property, const QList<xcb_atom_t> &atoms)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(property), XCB_ATOM_ATOM, 32, uint32_t(atoms.size()),
                        atoms.constData());
}
}  // namespace

void beforeMap(QWidget *window, Role role)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    const xcb_window_t id = xcb_window_t(window->winId());

    // What the window manager may do: a screen nothing, the captioned screen
    // move, a box move and close. A screen has no frame; a box has a dialog's.
    uint32_t functions = 0, decorations = 0;
    if (role == Role::CaptionedScreen)
        functions = Move;
    if (role == Role::Box) {
        functions = Move | Close;
        decorations = Border | Title;
    }
    const xcb_atom_t motif = atom("_MOTIF_WM_HINTS");
    const uint32_t value[5] = {FunctionsGiven | DecorationsGiven, functions, decorations, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, 5, value);

    // Window managers that offer minimise on any window of the usual types
    // whatever the hints above (openbox) leave it off a toolbar: the screens
    // are windows of that kind, a utility window for those that do not know
    // it. A box stays the dialog Qt makes it.
    if (role != Role::Box)
        setAtoms(c, id, "_NET_WM_WINDOW_TYPE", {atom("_NET_WM_WINDOW_TYPE_TOOLBAR"), atom("_NET_WM_WINDOW_TYPE_UTILITY")});

    // The window manager deletes the state when a window is hidden; Qt adds
    // its own (above, modal) to what it finds when it maps the window.
    QList<xcb_atom_t> state = atomList(c, id, atom("_NET_WM_STATE"));
    for (const char *name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
        if (!state.contains(atom(name)))
            state.append(atom(name));
    setAtoms(c, id, "_NET_WM_STATE", state);
    xcb_flush(c);
}

void afterMap(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window->testAttribute(Qt::WA_WState_Created))
        return;
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = atom("_NET_WM_STATE");
    message.data.data32[0] = 1;  // add
    message.data.data32[1] = atom("_NET_WM_STATE_SKIP_TASKBAR");
    message.data.data32[2] = atom("_NET_WM_STATE_SKIP_PAGER");
    message.data.data32[3] = 1;  // from a normal program
    xcb_send_event(c, 0, rootWindow(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
}

QList<uint32_t> stackingOrder()
{
    xcb_connection_t *c = connection();
    if (!c)
        return {};
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, rootWindow(c), atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 0, 4096), nullptr));
    QList<uint32_t> windows;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_WINDOW) {
        const auto *data = static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
        windows = QList<uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
    }
    return windows;
}

namespace {
int inputExtension = -1;
}

void watchStacking()
{
    xcb_connection_t *c = connection();
    static xcb_connection_t *watching = nullptr;
    if (!c || watching == c)
        return;
    watching = c;
    const char *input = "XInputExtension";
    Reply<xcb_query_extension_reply_t> extension(
        xcb_query_extension_reply(c, xcb_query_extension(c, uint16_t(strlen(input)), input), nullptr));
    inputExtension = extension && extension->present ? extension->major_opcode : -1;
    // The root's property changes, added to what Qt already listens for there.
    const xcb_window_t root = rootWindow(c);
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr));
    const uint32_t mask = (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    atom("_NET_CLIENT_LIST_STACKING");
    xcb_flush(c);
}

bool isStackingChange(const void *xcbEvent)
{
    const auto *event = static_cast<const xcb_generic_event_t *>(xcbEvent);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *property = static_cast<const xcb_property_notify_event_t *>(xcbEvent);
    xcb_connection_t *c = connection();
    return c && property->window == rootWindow(c) && property->atom == atom("_NET_CLIENT_LIST_STACKING");
}

uint32_t pressedWindow(const void *xcbEvent)
{
    const auto *event = static_cast<const xcb_generic_event_t *>(xcbEvent);
    const int kind = event->response_type & 0x7f;
    if (kind == XCB_BUTTON_PRESS)
        return static_cast<const xcb_button_press_event_t *>(xcbEvent)->event;
    if (kind != XCB_GE_GENERIC || inputExtension < 0)
        return 0;
    const auto *generic = static_cast<const xcb_ge_generic_event_t *>(xcbEvent);
    constexpr int kButtonPress = 4, kTouchBegin = 18;  // the input extension's device events
    if (generic->extension != inputExtension || (generic->event_type != kButtonPress && generic->event_type != kTouchBegin))
        return 0;
    uint32_t window;  // the event window, after the device, time, detail and root
    std::memcpy(&window, static_cast<const char *>(xcbEvent) + 24, 4);
    return window;
}

void giveKeyboard(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window->testAttribute(Qt::WA_WState_Created))
        return;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window->winId()), XCB_CURRENT_TIME);
    xcb_flush(c);
}

void flush()
{
    if (xcb_connection_t *c = connection())
        xcb_flush(c);
}

}  // namespace kit::WindowHints
