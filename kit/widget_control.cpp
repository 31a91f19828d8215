// Qt's mouse events become the controls' click, double-click and move.
#include "kit/controls.h"
#include "kit/drawing.h"

#include "kit/application.h"
#include "kit/form.h"
#include "kit/hints.h"

#include <QMouseEvent>

namespace kit {

// ---- mouse plumbing -------------------------------------------------------

// Input reaches a control only while its screen takes input and no box is open.
// Every click, move and key of a player, of the scenario runner and of the
// tests comes this way, as Qt events to the widget under the point.
bool screenTakesInput(const Control *control)
{
    return !Application::modal() && (!control->owner() || control->owner()->Enabled());
}

// ---- the keyboard's stand-ins ----------------------------------------------

void Control::clickByKey(bool open)
{
    QWidget *w = widget();
    if (!w || !w->isEnabled() || !screenTakesInput(this))
        return;
    if (owner())
        owner()->pressed();
    const QPoint at = keyClickPoint();
    mouseClick(at);
    if (open && events_.contains(QStringLiteral("DblClick")) && screenTakesInput(this))
        mouseDoubleClick(at);
}

QPoint Control::keyClickPoint() const { return widget() ? widget()->rect().center() : QPoint(); }

void Control::hoverByKey()
{
    if (!screenTakesInput(this))
        return;
    fire("MouseMove");
    Hints::focusedOn(this);
}

template <class W>
void WidgetControl<W>::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    if (!screenTakesInput(this))
        return;
    if (owner())
        owner()->pressed();
    W::mousePressEvent(e);
    e->accept();
    if (e->button() == Qt::LeftButton) {
        pressed_ = true;
        W::update();
    }
}

template <class W>
void WidgetControl<W>::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    if (!screenTakesInput(this))
        return;
    W::mouseReleaseEvent(e);
    e->accept();
    if (e->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    W::update();
    if (W::rect().contains(e->position().toPoint()))
        mouseClick(e->position().toPoint());
}

template <class W>
void WidgetControl<W>::mouseDoubleClickEvent(QMouseEvent *e)
{
    e->accept();
    if (!screenTakesInput(this))
        return;
    W::mouseDoubleClickEvent(e);
    e->accept();
    if (e->button() != Qt::LeftButton)
        return;
    pressed_ = false;  // the second press makes the double-click, not another click
    mouseDoubleClick(e->position().toPoint());
}

template <class W>
void WidgetControl<W>::mouseMoveEvent(QMouseEvent *e)
{
    e->accept();
    if (!screenTakesInput(this))
        return;
    W::mouseMoveEvent(e);
    e->accept();
    mouseMove(e->position().toPoint());
}

template <class W>
void WidgetControl<W>::leaveEvent(QEvent *e)
{
    W::leaveEvent(e);
    pressed_ = false;
    Hints::mouseLeft(this);
    W::update();
}

template class WidgetControl<QWidget>;
template class WidgetControl<QLineEdit>;
template class WidgetControl<QListWidget>;

}  // namespace kit
