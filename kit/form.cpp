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
#include <QAbstractNativeEventFilter>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>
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
    QList<QWidget *> order;
    for (Form *form : stack)
        order.append(form->widget());
    QWidget *front = QApplication::activeModalWidget();
    if (front)
        order.append(front);
    else
        front = stack.last()->widget();
    // Only what is out of order is raised: the windows from the first one the
    // desktop stacks below one that should be beneath it (or does not list
    // yet). A window manager may do more than asked when it raises a window
    // (openbox, for a screen behind an open box), so nothing is raised in vain.
    const QList<uint32_t> desktop = WindowHints::stackingOrder();
    qsizetype from = 0;
    for (qsizetype below = -1; from < order.size(); ++from) {
        const qsizetype at = desktop.indexOf(uint32_t(order[from]->internalWinId()));
        if (at < 0 || at < below)
            break;
        below = at;
    }
    if (desktop.isEmpty())
        from = 0;
    for (qsizetype i = from; i < order.size(); ++i)
        order[i]->raise();
    const QWindow *window = front->windowHandle();
    if (window && window->isExposed()) {
        screens().exposeWaits = 0;
        // A box takes the keyboard back without the window manager's
        // activation, which would restack the screens behind it its own way.
        const bool box = front == QApplication::activeModalWidget();
        if (!front->isActiveWindow() && box && QGuiApplication::platformName() == QLatin1String("xcb"))
            WindowHints::giveKeyboard(front);
        else if (!front->isActiveWindow())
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

// While a box is open the game's order is the one to see: a click on a screen
// behind the box still raises it in the window manager (the game ignores the
// click itself). Every restacking on the desktop is compared with the game's
// order, the box on top, and a different one is put back at once.
class StackingKeeper : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t" || !Application::modal() || Application::ended())
            return false;
        // The screens take no input while a box is open; a press on one is not
        // even seen by Qt, which would ask the window manager to activate it
        // (and so raise it over the screens in front of it).
        if (const uint32_t window = WindowHints::pressedWindow(message))
            for (Form *form : Application::stack())
                if (uint32_t(form->widget()->internalWinId()) == window)
                    return true;
        if (WindowHints::isStackingChange(message) && !gameOrderShown()) {
            // At once, not through the event loop: a box's loop may be busy
            // with a long wait of its own (a script's, say), and the order is
            // wrong now. Ten times a second at most, against a window manager
            // that insists; the rest wait for the event loop.
            if (!lastPut_.isValid() || lastPut_.elapsed() >= 1000) {
                lastPut_.start();
                putThisSecond_ = 0;
            }
            if (++putThisSecond_ <= 10)
                restackWindows();
            else
                restackLater(100);
        }
        return false;
    }

private:
    static bool gameOrderShown()
    {
        QList<uint32_t> expected;
        for (Form *form : Application::stack())
            expected.append(uint32_t(form->widget()->internalWinId()));
        if (QWidget *box = QApplication::activeModalWidget())
            expected.append(uint32_t(box->internalWinId()));
        QList<uint32_t> shown;
        for (uint32_t window : WindowHints::stackingOrder())
            if (expected.contains(window))
                shown.append(window);
        // A window not yet on the list (just mapped) is the game's to raise anyway.
        return shown.size() < expected.size() || shown == expected;
    }
    QElapsedTimer lastPut_;
    int putThisSecond_ = 0;
};

void keepStackingWhileBoxesAreOpen()
{
    static StackingKeeper *keeper = nullptr;
    if (keeper || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    keeper = new StackingKeeper;
    QCoreApplication::instance()->installNativeEventFilter(keeper);
    WindowHints::watchStacking();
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
    // Stay-on-top screens without a window manager's frame; the window
    // manager is told the rest before each map (WindowHints). Plain windows,
    // not tool windows: those are transient for the whole program, and a
    // window manager then restacks them together with a box in its own way.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    const QRect desk = QGuiApplication::primaryScreen()->geometry();
    if (designPosition_.x() >= 0)
        move(designPosition_);  // the window's corner, caption bar included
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

QPoint Form::clientOrigin() const { return clientArea()->mapToGlobal(QPoint(0, 0)); }

namespace {
// The caption bar: a raised border as a dialog frame has, and the caption in
// bold on the window's face above the client area.
constexpr int kBorder = 2;
constexpr int kCaptionHeight = 18;
constexpr int kCaptionPadding = 4;

QFont captionFont(const QFont &face)
{
    QFont font = face;
    font.setBold(true);
    return font;
}
}  // namespace

void Form::addCaptionBar()
{
    const QSize client = size();
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setGeometry(kBorder, kBorder + kCaptionHeight, client.width(), client.height());
    QPalette face = client_->palette();
    face.setColor(QPalette::Window, color_);
    client_->setPalette(face);
    client_->setAutoFillBackground(true);
    // Wide enough for the whole caption.
    const int captionWidth = QFontMetrics(captionFont(font())).horizontalAdvance(caption_) + 2 * kCaptionPadding;
    setFixedSize(qMax(client.width(), captionWidth) + 2 * kBorder, client.height() + kCaptionHeight + 2 * kBorder);
}

QRect Form::captionRect() const
{
    return client_ ? QRect(kBorder, kBorder, width() - 2 * kBorder, kCaptionHeight) : QRect();
}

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
    if (client_)
        update(captionRect());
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
    keepStackingWhileBoxesAreOpen();
    Application::bringToFront(this);
    WindowHints::beforeMap(this, framed_ ? WindowHints::Role::CaptionedScreen : WindowHints::Role::Screen);
    QWidget::show();
    WindowHints::afterMap(this);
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

void Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A screen cannot be minimised: if the window system did it anyway, the
    // screen comes straight back where the game has it.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) && shown_)
        QTimer::singleShot(0, this, [this] {
            if (!shown_ || Application::ended() || !(windowState() & Qt::WindowMinimized))
                return;
            setWindowState(windowState() & ~Qt::WindowMinimized);
            QWidget::show();
            restackLater();
        });
}

void Form::closeEvent(QCloseEvent *event)
{
    // The window system's close: only the main screen's ends the program. The
    // screen with its own caption bar has no close at all: a close request
    // that still comes (a key of the window manager's) leaves it up.
    event->ignore();
    if (!Application::modal() && !framed_)
        Close();
}

void Form::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), color_);
    if (!client_)
        return;
    qDrawWinPanel(&p, rect(), palette(), false);
    const QRect caption = captionRect();
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(caption.bottomLeft(), caption.bottomRight());
    p.setPen(Qt::black);
    p.setFont(captionFont(font()));
    p.drawText(caption.adjusted(kCaptionPadding, 0, -kCaptionPadding, -1), Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

bool Form::focusNextPrevChild(bool next) { return moveFocus(this, next ? 1 : -1, false); }

void Form::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (Application::modal() || !enabled_)
        return;
    pressed();
    // A drag on the caption bar moves the window: the window manager moves it
    // when it can, else the window follows the mouse itself.
    if (event->button() == Qt::LeftButton && captionRect().contains(event->position().toPoint())) {
        QWindow *window = windowHandle();
        if (!window || !window->startSystemMove())
            dragOffset_ = event->globalPosition().toPoint() - pos();
    }
}

void Form::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    if (dragOffset_.x() >= 0 && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - dragOffset_);
}

void Form::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    dragOffset_ = QPoint(-1, -1);
}

}  // namespace kit
