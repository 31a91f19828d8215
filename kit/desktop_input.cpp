/*
 * Sends Qt mouse and key events straight to a screen's window, and keeps what a window system
 * would otherwise track: the window the mouse is over and a running event clock. Mouse calls first
 * go through windowUnder, which picks the screen and sends leave and enter events, and only then
 * press, release or move. Key calls ignore the mouse and go to the last screen on the
 * application's stack. Input with no window to take it is dropped.
 */
#include "kit/desktop_input.h"

#include "kit/application.h"
#include "kit/control.h"
#include "kit/form.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace kit::DesktopInput {

namespace {
// The window the mouse was last over: it is told when the mouse leaves it.
QPointer<QWindow> hovered;
// The events' own clock, as a window system stamps them: Qt tells a double
// click from two clicks by it.
ulong eventTime = 0;

void press(QWindow *window, QPoint local, QPoint desktop)
{
    qt_handleMouseEvent(window, local, desktop, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, int(eventTime));
}

void release(QWindow *window, QPoint local, QPoint desktop)
{
    // The button state is the one after the event: left is the cause of the release but is no
    // longer held.
    qt_handleMouseEvent(window, local, desktop, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, int(eventTime));
    QCoreApplication::processEvents();
}

QWindow *windowUnder(QPoint desktop, QPoint *local)
{
    Form *form = screenAt(desktop);
    QWindow *window = form ? form->widget()->windowHandle() : nullptr;
    // This also runs when the point is over no screen, so hovered becomes null and a return to the
    // same window enters it again.
    if (hovered && hovered != window) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(hovered, &leave);
    }
    if (window)
        *local = desktop - form->widget()->geometry().topLeft();
    if (window && hovered != window) {  // the window system tells a window the mouse came in
        QEnterEvent enter(*local, *local, desktop);
        QCoreApplication::sendEvent(window, &enter);
    }
    hovered = window;
    return window;
}

QWindow *keyboardWindow()
{
    const QList<Form *> &stack = Application::stack();
    return stack.isEmpty() ? nullptr : stack.last()->widget()->windowHandle();
}
}  // namespace

Form *screenAt(QPoint desktop)
{
    const QList<Form *> &stack = Application::stack();
    for (auto it = stack.crbegin(); it != stack.crend(); ++it)
        if ((*it)->widget()->geometry().contains(desktop))
            return *it;
    return nullptr;
}

Control *controlAt(Form *screen, QPoint client)
{
    // childAt gives the innermost widget, which may be a mere part such as a list's viewport, so
    // climb until a parent is a control.
    for (QWidget *w = screen->widget()->childAt(client); w && w != screen->widget(); w = w->parentWidget())
        if (auto *c = Control::of(w))
            return c;
    return nullptr;
}

void click(QPoint desktop)
{
    QPoint local;
    if (QWindow *window = windowUnder(desktop, &local)) {
        ++eventTime;
        press(window, local, desktop);
        release(window, local, desktop);
        // With an interval of 400, a press at 1 moves the clock to 402 and the next press comes at
        // 403, too late to pair.
        eventTime += QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1;  // the next click is a new one
    }
}

void doubleClick(QPoint desktop)
{
    QPoint local;
    if (QWindow *window = windowUnder(desktop, &local)) {
        ++eventTime;
        press(window, local, desktop);
        release(window, local, desktop);
        ++eventTime;
        press(window, local, desktop);
        release(window, local, desktop);
        eventTime += QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1;
    }
}

void move(QPoint desktop)
{
    QPoint local;
    if (QWindow *window = windowUnder(desktop, &local)) {
        ++eventTime;
        qt_handleMouseEvent(window, local, desktop, Qt::NoButton, Qt::NoButton, QEvent::MouseMove, Qt::NoModifier,
                            int(eventTime));
        QCoreApplication::processEvents();
    }
}

void key(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    if (QWindow *window = keyboardWindow())
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key(key), text, modifiers);
}

void type(const QString &text)
{
    for (const QChar ch : text) {
        // Qt names a letter's key by its capital; other characters carry only their text.
        const QChar upper = ch.toUpper();
        // Both 'a' and 'A' go as key 0x41 without Shift; only the text carries the case.
        const int code = ch.isLetterOrNumber() || ch == QLatin1Char(' ') ? upper.unicode() : int(Qt::Key_unknown);
        key(code, Qt::NoModifier, QString(ch));
    }
}

QPoint aimAt(const Control *control)
{
    const QWidget *w = control->widget();
    const QWidget *screen = control->owner()->widget();
    // Clipped so the point can be hit: a control at x = -20, 100 wide, shows 80 and is aimed at x
    // = 40, not 30. One wholly outside keeps its own middle.
    const QRect onScreen = QRect(w->mapTo(screen, QPoint(0, 0)), w->size()) & screen->rect();
    const QRect target = onScreen.isEmpty() ? QRect(w->mapTo(screen, QPoint(0, 0)), w->size()) : onScreen;
    return screen->geometry().topLeft() + QPoint(target.x() + target.width() / 2, target.y() + target.height() / 2);
}

}  // namespace kit::DesktopInput
