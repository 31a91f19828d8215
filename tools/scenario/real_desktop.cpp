#include "tools/scenario/real_desktop.h"

#include "kit/application.h"
#include "kit/form.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

bool runEventsUntil(const std::function<bool()> &ready, qint64 ms)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (ready())
            return true;
        if (clock.elapsed() >= ms)
            return false;
        // Wakes the wait below at least every few milliseconds, events or not.
        QTimer wake;
        wake.start(5);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

namespace {

// What the game's own X connection has received of the script's input and
// markers, seen as Qt takes the events in, before it handles them.
class Arrivals : public QAbstractNativeEventFilter {
public:
    xcb_atom_t marker = XCB_ATOM_NONE;
    uint8_t inputExtension = 0;  // the input extension's major opcode; 0 for none
    quint32 markersSeen = 0;
    quint64 buttonReleases = 0, keyReleases = 0, motions = 0;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto *event = static_cast<xcb_generic_event_t *>(message);
        static const bool trace = qEnvironmentVariableIsSet("TARNVALE_SCENARIO_TRACE");
        if (trace) {
            const int kind = event->response_type & 0x7f;
            if (kind == XCB_GE_GENERIC)
                std::fprintf(stderr, "  x: device event %d\n", reinterpret_cast<xcb_ge_generic_event_t *>(event)->event_type);
            else if (kind != XCB_CLIENT_MESSAGE && kind != XCB_PROPERTY_NOTIFY)
                std::fprintf(stderr, "  x: event %d\n", kind);
        }
        switch (event->response_type & 0x7f) {
        case XCB_CLIENT_MESSAGE: {
            auto *client = reinterpret_cast<xcb_client_message_event_t *>(event);
            if (client->type != marker)
                return false;
            markersSeen = client->data.data32[0];
            return true;  // the runner's own: nothing for Qt to handle
        }
        case XCB_BUTTON_RELEASE: ++buttonReleases; break;
        case XCB_KEY_RELEASE: ++keyReleases; break;
        case XCB_MOTION_NOTIFY: ++motions; break;
        case XCB_GE_GENERIC: {
            auto *generic = reinterpret_cast<xcb_ge_generic_event_t *>(event);
            if (generic->extension != inputExtension)
                break;
            if (generic->event_type != XCB_INPUT_BUTTON_RELEASE && generic->event_type != XCB_INPUT_MOTION)
                break;
            // Qt hears of each device event twice: from the XTest device, at
            // once, and from the pointer it drives, which the window manager
            // may hold back a moment (to raise the window first). Qt takes
            // the second: it counts. Its device differs from its source.
            const auto *device = reinterpret_cast<const xcb_input_button_release_event_t *>(event);
            if (device->deviceid == device->sourceid)
                break;
            if (generic->event_type == XCB_INPUT_BUTTON_RELEASE)
                ++buttonReleases;
            else
                ++motions;
            break;
        }
        default: break;
        }
        return false;
    }
};

}  // namespace

struct RealDesktop::X {
    Display *display = nullptr;
    Window root = 0;
    QWindow markerWindow;  // never shown: the address of the settle markers
    Arrivals arrivals;
    quint32 markersSent = 0;
    Atom closeRequest = 0;
    QPoint pointer{-1, -1};
    QElapsedTimer sinceClick;  // a click soon after another is half a double-click
    QHash<uint, KeyCode> typedKeys;  // characters given a key of their own
    QList<KeyCode> spareKeys;
    QHash<KeyCode, QList<KeySym>> borrowedKeys;  // their own symbols

    // Two clicks make a double-click when the second comes within the
    // desktop's interval: a separate click waits that long after the last one.
    void letClickStandAlone()
    {
        const qint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50;
        if (sinceClick.isValid() && sinceClick.elapsed() < interval)
            runEventsUntil([] { return false; }, interval - sinceClick.elapsed());
    }

    ~X()
    {
        QCoreApplication::instance()->removeNativeEventFilter(&arrivals);
        if (!display)
            return;
        for (auto key = borrowedKeys.cbegin(); key != borrowedKeys.cend(); ++key)
            if (typedKeys.key(key.key(), 0) != 0) {
                QList<KeySym> symbols = key.value();
                XChangeKeyboardMapping(display, key.key(), int(symbols.size()), symbols.data(), 1);
            }
        XCloseDisplay(display);
    }

    // Waits until the game's connection has received what the counter counts.
    void awaitArrival(const quint64 &counter, quint64 before)
    {
        XSync(display, False);
        runEventsUntil([&] { return counter > before; }, 3000);
    }
};

RealDesktop::RealDesktop() : x_(std::make_unique<X>()) {}
RealDesktop::~RealDesktop() = default;

std::unique_ptr<RealDesktop> RealDesktop::open(QString *why)
{
    std::unique_ptr<RealDesktop> desktop(new RealDesktop);
    X &x = *desktop->x_;
    x.display = XOpenDisplay(nullptr);
    if (!x.display) {
        *why = QStringLiteral("cannot open the X display \"%1\"").arg(qEnvironmentVariable("DISPLAY"));
        return nullptr;
    }
    int event, error, major, minor;
    if (!XTestQueryExtension(x.display, &event, &error, &major, &minor)) {
        *why = QStringLiteral("the X display has no XTest extension");
        return nullptr;
    }
    // The game's connection knows the input extension already (Qt reads the
    // pointer through it).
    if (auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
        if (const xcb_query_extension_reply_t *input = xcb_get_extension_data(x11->connection(), &xcb_input_id);
            input && input->present)
            x.arrivals.inputExtension = input->major_opcode;
    x.root = DefaultRootWindow(x.display);
    x.closeRequest = XInternAtom(x.display, "_NET_CLOSE_WINDOW", False);
    x.arrivals.marker = xcb_atom_t(XInternAtom(x.display, "_TARNVALE_SCENARIO_SETTLE", False));
    x.markerWindow.create();
    QCoreApplication::instance()->installNativeEventFilter(&x.arrivals);
    if (qEnvironmentVariableIsSet("TARNVALE_SCENARIO_TRACE")) {
        struct Tracer : QObject {
            bool eventFilter(QObject *o, QEvent *e) override {
                if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonDblClick)
                    std::fprintf(stderr, "  qt: %d to %s (%s) at %d,%d\n", int(e->type()), o->metaObject()->className(), qPrintable(o->objectName()),
                                 int(static_cast<QMouseEvent *>(e)->globalPosition().x()), int(static_cast<QMouseEvent *>(e)->globalPosition().y()));
                return false;
            }
        };
        qApp->installEventFilter(new Tracer);
    }

    int firstKey = 0, lastKey = 0, perKey = 0;
    XDisplayKeycodes(x.display, &firstKey, &lastKey);
    KeySym *map = XGetKeyboardMapping(x.display, KeyCode(firstKey), lastKey - firstKey + 1, &perKey);
    // Keys without symbols first, then the highest ones (rare keys), whose
    // symbols go back as the run ends.
    QList<KeyCode> rare;
    for (int key = lastKey; key >= firstKey; --key) {
        bool empty = true;
        for (int i = 0; i < perKey; ++i)
            empty = empty && map[(key - firstKey) * perKey + i] == NoSymbol;
        if (empty)
            x.spareKeys.append(KeyCode(key));
        else if (rare.size() < 32)
            rare.append(KeyCode(key));
    }
    for (KeyCode key : rare) {
        x.spareKeys.append(key);
        x.borrowedKeys.insert(key, QList<KeySym>(map + (key - firstKey) * perKey, map + (key - firstKey + 1) * perKey));
    }
    XFree(map);
    return desktop;
}

bool RealDesktop::shows(QWidget *window) const
{
    XWindowAttributes attributes;
    const Window id = Window(window->internalWinId());
    return id && XGetWindowAttributes(x_->display, id, &attributes) && attributes.map_state == IsViewable;
}

bool RealDesktop::hasKeyboard(QWidget *window) const
{
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(x_->display, &focus, &revertTo);
    return focus && focus == Window(window->internalWinId());
}

QPoint RealDesktop::toDesktop(QWidget *window, QPoint local) const
{
    int x = 0, y = 0;
    Window child;
    if (!XTranslateCoordinates(x_->display, Window(window->winId()), x_->root, local.x(), local.y(), &x, &y, &child))
        return window->geometry().topLeft() + local;
    return QPoint(x, y);
}

void RealDesktop::settle()
{
    X &x = *x_;
    const quint32 marker = ++x.markersSent;
    XSync(x.display, False);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window(x.markerWindow.winId());
    event.xclient.message_type = Atom(x.arrivals.marker);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(marker);
    // No event mask: the event goes to the window's owner, the game.
    XSendEvent(x.display, event.xclient.window, False, NoEventMask, &event);
    XFlush(x.display);
    if (!runEventsUntil([&] { return x.arrivals.markersSeen >= marker; }, 10000))
        std::fprintf(stderr, "tarnvale-scenario: the X server did not answer within 10 s\n");
    // What the events set going: window-system events, then posted ones.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

void RealDesktop::move(QPoint desktop)
{
    X &x = *x_;
    const quint64 before = x.arrivals.motions;
    XTestFakeMotionEvent(x.display, -1, desktop.x(), desktop.y(), CurrentTime);
    if (desktop != x.pointer)
        x.awaitArrival(x.arrivals.motions, before);
    x.pointer = desktop;
    settle();
}

void RealDesktop::click(QPoint desktop)
{
    clicks(desktop, 1);
}

void RealDesktop::doubleClick(QPoint desktop)
{
    clicks(desktop, 2);
}

void RealDesktop::clicks(QPoint desktop, int count)
{
    X &x = *x_;
    if (desktop != x.pointer)
        move(desktop);
    x.letClickStandAlone();
    const quint64 before = x.arrivals.buttonReleases;
    for (int i = 0; i < count; ++i) {
        XTestFakeButtonEvent(x.display, 1, True, CurrentTime);
        XTestFakeButtonEvent(x.display, 1, False, CurrentTime);
    }
    XSync(x.display, False);
    runEventsUntil([&] { return x.arrivals.buttonReleases >= before + count; }, 3000);
    x.sinceClick.start();
    settle();
}

void RealDesktop::key(scenario::Key key)
{
    X &x = *x_;
    const KeySym symbol = key == scenario::Key::Enter ? XK_Return : key == scenario::Key::Escape ? XK_Escape : XK_space;
    const quint64 before = x.arrivals.keyReleases;
    const KeyCode code = XKeysymToKeycode(x.display, symbol);
    XTestFakeKeyEvent(x.display, code, True, CurrentTime);
    XTestFakeKeyEvent(x.display, code, False, CurrentTime);
    x.awaitArrival(x.arrivals.keyReleases, before);
    settle();
}

void RealDesktop::type(const QString &text)
{
    X &x = *x_;
    // Every character gets a key of its own that gives it unshifted, as an
    // input tool does for letters the keyboard's layout lacks.
    const QList<uint> characters = text.toUcs4();
    bool remapped = false;
    for (uint c : characters) {
        if (x.typedKeys.contains(c) || x.spareKeys.isEmpty())
            continue;
        const KeyCode code = x.spareKeys.takeFirst();
        KeySym symbols[2];
        symbols[0] = symbols[1] = c < 0x100 ? KeySym(c) : KeySym(0x01000000 | c);
        XChangeKeyboardMapping(x.display, code, 2, symbols, 1);
        x.typedKeys.insert(c, code);
        remapped = true;
    }
    if (remapped)
        settle();  // the game reads the new keyboard map first
    const quint64 before = x.arrivals.keyReleases;
    quint64 sent = 0;
    for (uint c : characters) {
        if (!x.typedKeys.contains(c))
            continue;
        XTestFakeKeyEvent(x.display, x.typedKeys[c], True, CurrentTime);
        XTestFakeKeyEvent(x.display, x.typedKeys[c], False, CurrentTime);
        ++sent;
    }
    XSync(x.display, False);
    const bool arrived = runEventsUntil([&] { return x.arrivals.keyReleases >= before + sent; }, 3000);
    if (!arrived)
        std::fprintf(stderr, "tarnvale-scenario: of %llu keys typed, %llu reached the game\n", sent, x.arrivals.keyReleases - before);
    settle();
}

void RealDesktop::close(QWidget *window)
{
    X &x = *x_;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window(window->winId());
    event.xclient.message_type = x.closeRequest;
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2;  // asked for by the player, through a task bar or pager
    XSendEvent(x.display, x.root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(x.display);
    settle();
}

QStringList RealDesktop::stacking() const
{
    X &x = *x_;
    // Each shown screen's window, and its ancestor just below the root (the
    // window manager's frame, or the window itself without one).
    QHash<Window, QString> byTopLevel;
    for (kit::Form *form : kit::Application::forms()) {
        const Window window = Window(form->widget()->internalWinId());
        XWindowAttributes attributes;
        if (!window || !XGetWindowAttributes(x.display, window, &attributes) || attributes.map_state != IsViewable)
            continue;
        Window top = window;
        for (;;) {
            Window root, parent, *children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(x.display, top, &root, &parent, &children, &count))
                break;
            if (children)
                XFree(children);
            if (parent == root || parent == 0)
                break;
            top = parent;
        }
        byTopLevel.insert(top, form->instanceName());
    }
    QStringList order;
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(x.display, x.root, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i)  // bottom first
            if (byTopLevel.contains(children[i]))
                order << byTopLevel.value(children[i]);
        if (children)
            XFree(children);
    }
    return order;
}

