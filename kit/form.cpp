#include "kit/form.h"

#include "kit/application.h"
#include "kit/control.h"
#include "kit/controls.h"
#include "kit/hints.h"
#include "kit/keyboard.h"
#include "kit/kit_state.h"
#include "kit/layout.h"
#include "kit/style.h"
#include "kit/window_hints.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWindow>

namespace kit {

namespace {
KitState::Screens &screens() { return kitState().screens; }

// The offscreen platform has no window stacking of its own to ask for.
bool offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

// The window system follows the game's stacking: once the handler that
// changed it is over, the shown screens' windows are raised back to front (a
// box stays above them) and the front one becomes the active window as soon
// as it is on the desktop. Asking earlier would not do: Qt holds back the
// activation of a window the window system has not mapped yet until it is,
// and the window manager then raises it over the screens shown after it.
void restackLater(int ms = 0);

void restackWindows()
{
    screens().restackPending = false;
    const QList<Form *> &stack = Application::stack();
    if (Application::ended() || stack.isEmpty())
        return;
    for (Form *form : stack)
        form->widget()->raise();
    QWidget *front = QApplication::activeModalWidget();
    if (front)
        front->raise();
    else
        front = stack.last()->widget();
    const QWindow *window = front->windowHandle();
    if (window && window->isExposed()) {
        screens().exposeWaits = 0;
        if (!front->isActiveWindow())
            front->activateWindow();
    } else if (++screens().exposeWaits < 100) {  // not mapped yet: look again shortly, for two seconds at most
        restackLater(20);
    }
}

void restackLater(int ms)
{
    if (offscreen() || screens().restackPending)
        return;
    screens().restackPending = true;
    QTimer::singleShot(ms, qApp, restackWindows);
}
}

void Form::followStacking() { restackLater(); }

Form::Form(const QString &instanceName) : QWidget(nullptr), instanceName_(instanceName)
{
    setAttribute(Qt::WA_QuitOnClose, false);
}

Form::~Form()
{
    // Widget controls go with their parent widget; the others (timers) are
    // the screen's to delete, so none ticks on after its screen is gone.
    for (Control *c : std::as_const(controls_))
        if (!c->widget())
            delete c;
    if (screens().activeForm == this)
        screens().activeForm = nullptr;
    Application::unregisterForm(this);
}

void Form::initialise()
{
    setObjectName(instanceName_);
    const QString layout = QStringLiteral(":/layouts/%1.json").arg(instanceName_);
    LayoutLoader::load(this, layout);
    bindMembers(layout);
    layoutLoaded();
    Application::registerForm(this);
    // Stay-on-top screens that never appear in the task bar. The one framed
    // screen keeps a caption bar without buttons and can be dragged by it.
    Qt::WindowFlags flags = Qt::Tool | Qt::WindowStaysOnTopHint;
    flags |= framed_ ? Qt::CustomizeWindowHint | Qt::WindowTitleHint : Qt::FramelessWindowHint;
    setWindowFlags(flags);
    WindowHints::keepOutOfWindowLists(this);
    if (framed_)
        WindowHints::captionOnly(this);
    const QRect desk = QGuiApplication::primaryScreen()->geometry();
    if (designPosition_.x() >= 0 && framed_ && windowHandle())
        windowHandle()->setFramePosition(designPosition_);  // the frame's corner, caption included, goes there
    else if (designPosition_.x() >= 0)
        move(designPosition_);
    else
        move(desk.x() + (desk.width() - width()) / 2, desk.y() + (desk.height() - height()) / 2);
    SetCaption(caption_);
    if (focus_ && focus_->widget())
        focus_->widget()->setFocus(Qt::OtherFocusReason);
    runFormEvent(onCreate_);
    if (initialVisible_)
        Show();
}

Form *Form::of(QWidget *widget)
{
    return widget && widget->metaObject()->inherits(&staticMetaObject) ? static_cast<Form *>(widget) : nullptr;
}

QPoint Form::clientOrigin() const { return mapToGlobal(QPoint(0, 0)); }

Control *Form::control(const QString &name) const
{
    for (Control *c : controls_)
        if (c->Name() == name)
            return c;
    return nullptr;
}

void Form::bindMembers(const QString &layout)
{
    const QString className = QLatin1String(metaObject()->className());
    QSet<QString> bound;
    for (const Member &member : std::as_const(members_)) {
        Control *c = control(member.name);
        if (!c)
            throw Error(QStringLiteral("Layout %1: %2 has a member %3, and the layout no control of that name")
                            .arg(layout, className, member.name));
        if (c->kind() != QLatin1String(member.kind))
            throw Error(QStringLiteral("Layout %1.%2: the layout makes a %3, %4 declares %5")
                            .arg(layout, member.name, c->kind(), className, QLatin1String(member.kind)));
        member.bind(c);
        bound.insert(member.name);
    }
    for (Control *c : std::as_const(controls_))
        if (!bound.contains(c->Name()))
            throw Error(QStringLiteral("Layout %1.%2: %3 has no member for this control").arg(layout, c->Name(), className));
}

bool creationEnded() { return Application::ended(); }

void Form::SetCaption(const QString &caption)
{
    caption_ = caption;
    setWindowTitle(caption.isEmpty() ? Application::title() : caption);
}

void Form::SetEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    for (Control *c : controls_)
        c->screenEnabledChanged();
}

void Form::Show() { bringUp(true); }

void Form::SetVisible(bool visible)
{
    if (visible)
        bringUp(false);
    else
        Hide();
}

void Form::bringUp(bool toFront)
{
    if (Application::ended())
        return;
    if (shown_) {
        if (toFront) {
            // The window system may have minimised it behind the game's back.
            if (windowState() & Qt::WindowMinimized)
                setWindowState(windowState() & ~Qt::WindowMinimized);
            Application::bringToFront(this);
            restackLater();
            activate();
        }
        return;
    }
    shown_ = true;
    Application::bringToFront(this);
    QWidget::show();
    restackLater();
    runFormEvent(onShow_);
    if (shown_) {
        screenInFront(this, true);
        activate();
    }
}

void Form::Hide()
{
    if (!shown_)
        return;
    shown_ = false;
    Hints::cancel();
    Application::removeFromStack(this);
    QWidget::hide();
    if (screens().activeForm == this) {
        screens().activeForm = nullptr;
        if (!Application::stack().isEmpty())
            Application::stack().last()->activate();
    }
    restackLater();
}

void Form::Close()
{
    if (mainForm_) {
        Application::terminate();
        return;
    }
    runFormEvent(onClose_);
    Hide();
}

void Form::activate()
{
    if (screens().activeForm == this || !shown_ || Application::ended())
        return;
    screens().activeForm = this;
    restackLater();
    screenInFront(this, false);
    runFormEvent(onActivate_);
}

void Form::pressed()
{
    if (!shown_ || Application::ended())
        return;
    Application::bringToFront(this);
    restackLater();
    activate();
}

void Form::shutDown()
{
    for (Control *c : controls_)
        if (auto *timer = dynamic_cast<Timer *>(c))
            timer->SetEnabled(false);
    shown_ = false;
    QWidget::hide();
}

int Form::resolveHandler(const QString &name) const
{
    const int index = metaObject()->indexOfSlot((name + QStringLiteral("()")).toLatin1());
    return index >= Form::staticMetaObject.methodCount() ? index : -1;
}

void Form::invoke(int index, Control *sender)
{
    if (index < 0)
        return;
    Control *outer = sender_;
    sender_ = sender;
    // qt_metacall reaches the slot through this class's own generated code, so
    // an error raised in a handler never unwinds through the toolkit.
    Application::runHandler([&] {
        void *args[] = {nullptr};
        qt_metacall(QMetaObject::InvokeMetaMethod, index, args);
    });
    sender_ = outer;
}

void Form::runFormEvent(int handler)
{
    invoke(handler, nullptr);
}

void Form::closeEvent(QCloseEvent *event)
{
    // The window system's close: only the main screen's ends the program.
    event->ignore();
    if (!Application::modal())
        Close();
}

void Form::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), color_);
}

bool Form::focusNextPrevChild(bool next) { return moveFocus(this, next ? 1 : -1, false); }

void Form::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (!Application::modal() && enabled_)
        pressed();
}

}  // namespace kit
