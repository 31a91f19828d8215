#include "kit/keyboard.h"

#include "kit/application.h"
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/kit_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>

namespace kit {

namespace {

bool &usingKeys() { return kitState().keyboard.inUse; }
const char kFocusRingProperty[] = "kitFocusRing";

// The ring around the focused stop: a widget of its own above the screen's
// controls, which the mouse passes through. Made the first time the keys are
// used on the screen, so a mouse player's screens hold nothing new.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget *screen) : QWidget(screen)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setProperty(kFocusRingProperty, true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Yellow on a black edge: seen on the bright walls and on the dark displays.
        QPainter p(this);
        p.setPen(QPen(Qt::black, 4));
        p.drawRect(rect().adjusted(2, 2, -2, -2));
        p.setPen(QPen(QColor(255, 220, 0), 2));
        p.drawRect(rect().adjusted(2, 2, -2, -2));
    }
};

FocusRing *ringOf(Form *form, bool make)
{
    for (QObject *child : form->widget()->children())
        if (child->property(kFocusRingProperty).toBool())
            return static_cast<FocusRing *>(child);
    return make ? new FocusRing(form->widget()) : nullptr;
}

Control *focusedControl(Form *form)
{
    Control *c = Control::of(form->widget()->focusWidget());
    return c && c->owner() == form ? c : nullptr;
}

// Only the front window's stop wears the ring: that is where the keys go.
void refreshRing(Form *form)
{
    Control *c = focusedControl(form);
    const bool front = !Application::stack().isEmpty() && Application::stack().last() == form;
    const bool show = usingKeys() && front && c && c->widget()->isVisibleTo(form->widget());
    FocusRing *ring = ringOf(form, show);
    if (!ring)
        return;
    if (!show) {
        ring->hide();
        return;
    }
    const QWidget *target = c->widget();
    ring->setGeometry(QRect(target->mapTo(form->widget(), QPoint(0, 0)), target->size()).adjusted(-4, -4, 4, 4));
    ring->raise();
    ring->show();
    ring->update();
}

void refreshAllRings()
{
    for (Form *form : Application::forms())
        refreshRing(form);
}

void keysUsed()
{
    if (usingKeys())
        return;
    usingKeys() = true;
    refreshAllRings();
}

// A label without a caption shows nothing: there is nothing to stop at.
bool blank(const Control *c)
{
    if (auto *label = dynamic_cast<const Label *>(c))
        return label->Caption().trimmed().isEmpty();
    if (auto *label = dynamic_cast<const XPLabel *>(c))
        return label->Caption().trimmed().isEmpty();
    return false;
}

// Some part of the control lies uncovered, where a mouse could click it (a
// trade spot under another in the same place cannot be).
bool mouseCanReach(Form *form, QWidget *w)
{
    const QRect r = w->rect();
    const QPoint inset(qMin(2, r.width() / 2), qMin(2, r.height() / 2));
    for (const QPoint p : {r.center(), r.topLeft() + inset, r.bottomRight() - inset,
                           QPoint(r.right() - inset.x(), r.top() + inset.y()), QPoint(r.left() + inset.x(), r.bottom() - inset.y())}) {
        QWidget *hit = form->widget()->childAt(w->mapTo(form->widget(), p));
        if (hit == w || w->isAncestorOf(hit))
            return true;
    }
    return false;
}

void focusOn(Control *c, bool byPlayer)
{
    if (byPlayer && usingKeys())
        c->hoverByKey();  // the move handler gives the hint before the focus is announced
    c->widget()->setFocus(byPlayer && usingKeys() ? Qt::TabFocusReason : Qt::OtherFocusReason);
    refreshAllRings();
}

// The screen's rectangle on the desktop that no screen in front of it covers.
bool uncovered(Form *form)
{
    const QList<Form *> &stack = Application::stack();
    const auto rectOf = [](Form *f) { return QRect(f->clientOrigin(), f->widget()->size()); };
    QRegion left(rectOf(form));
    for (qsizetype i = stack.indexOf(form) + 1; i > 0 && i < stack.size(); ++i)
        left -= rectOf(stack[i]);
    return !left.isEmpty();
}

bool toNextWindow(Form *from, int step)
{
    if (Application::modal())
        return true;
    keysUsed();
    // In the order the game made them, so that the round is the same each time.
    QList<Form *> windows;
    for (Form *form : Application::forms())
        if (form->Visible() && form->Enabled() && (form == from || uncovered(form)))
            windows.append(form);
    const qsizetype here = windows.indexOf(from);
    if (windows.size() < 2 || here < 0)
        return true;
    Form *next = windows[(here + step + windows.size()) % windows.size()];
    next->pressed();  // which brings it to the front, as a click on it would
    return true;
}

bool stepFocus(Form *form, int step)
{
    if (!Application::modal() && form->Enabled()) {
        keysUsed();
        moveFocus(form, step, true);
    }
    return true;
}

bool keyPressed(QObject *receiver, QKeyEvent *event)
{
    auto *w = qobject_cast<QWidget *>(receiver);
    Form *form = w ? Form::of(w->window()) : nullptr;
    if (!form || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    Control *current = focusedControl(form);
    const bool inText = dynamic_cast<Edit *>(current);
    const bool inList = dynamic_cast<ListBox *>(current);
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Tab:
        return stepFocus(form, shift ? -1 : 1);
    case Qt::Key_Backtab:
        return stepFocus(form, -1);
    case Qt::Key_F6:
        return toNextWindow(form, shift ? -1 : 1);
    case Qt::Key_Up:
    case Qt::Key_Left:
        return !inText && !inList && stepFocus(form, -1);
    case Qt::Key_Down:
    case Qt::Key_Right:
        return !inText && !inList && stepFocus(form, 1);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!current || inText)
            return false;
        keysUsed();
        current->clickByKey(event->key() != Qt::Key_Space);
        return true;
    default:
        return false;
    }
}

class KeyboardPlay : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPressed(watched, static_cast<QKeyEvent *>(event));
        case QEvent::MouseButtonPress:
            if (usingKeys()) {
                usingKeys() = false;
                refreshAllRings();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Hide:
            // The focused stop moved, changed its size (a label's new text) or went.
            if (usingKeys())
                if (Control *c = Control::of(watched); c && c->owner() && focusedControl(c->owner()) == c)
                    refreshRing(c->owner());
            break;
        default:
            break;
        }
        return false;
    }
};

}  // namespace

void installKeyboardPlay()
{
    static KeyboardPlay *filter = nullptr;
    if (!filter) {
        filter = new KeyboardPlay;
        qApp->installEventFilter(filter);
        QObject::connect(qApp, &QApplication::focusChanged, filter, [](QWidget *, QWidget *now) {
            if (Form *form = now ? Form::of(now->window()) : nullptr)
                refreshRing(form);
        });
    }
}

bool keyboardInUse() { return usingKeys(); }

QList<Control *> focusStops(Form *form)
{
    struct Stop {
        Control *control;
        QPoint at;
    };
    QList<Stop> stops;
    for (Control *c : form->controls()) {
        QWidget *w = c->widget();
        if (!w || !w->isVisibleTo(form->widget()) || !w->isEnabled() || w->width() <= 0 || w->height() <= 0)
            continue;
        const bool stop = dynamic_cast<Edit *>(c) || dynamic_cast<ListBox *>(c) || (c->reactsToClick() && !blank(c));
        if (stop && mouseCanReach(form, w))
            stops.append({c, w->mapTo(form->widget(), QPoint(0, 0))});
    }
    std::stable_sort(stops.begin(), stops.end(), [](const Stop &a, const Stop &b) {
        return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    QList<Control *> order;
    for (const Stop &s : stops)
        order.append(s.control);
    return order;
}

bool moveFocus(Form *form, int step, bool byPlayer)
{
    const QList<Control *> stops = focusStops(form);
    if (stops.isEmpty())
        return false;
    const qsizetype here = stops.indexOf(focusedControl(form));
    const qsizetype n = stops.size();
    const qsizetype next = here < 0 ? (step > 0 ? 0 : n - 1) : (here + step % n + n) % n;
    focusOn(stops[next], byPlayer);
    return true;
}

void screenInFront(Form *form, bool shownAnew)
{
    const QList<Control *> stops = focusStops(form);
    if (stops.isEmpty())
        return;
    Control *current = focusedControl(form);
    if (shownAnew)
        current = form->activeControl();
    focusOn(current && stops.contains(current) ? current : stops.first(), true);
}

}  // namespace kit
