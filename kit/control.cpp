/*
 * Gives controls their shared behaviour: placement, visibility and cursor through the widget a
 * control stands for, the settings read from a layout, and the dispatch of events to the screen's
 * handlers. wireEvent() stores a handler's index in events_ under the event's name; later the
 * mouse hooks call fire(), which looks the index up and invokes it on the form. A control may have
 * no widget, so code that touches it checks for null first. registerWidget() must have run on a
 * widget before of() can lead from it back to the control.
 */
#include "kit/control.h"
#include "kit/layout_numbers.h"

#include "kit/application.h"
#include "kit/form.h"
#include "kit/hints.h"
#include "kit/style.h"

#include <QJsonObject>
#include <QVariant>
#include <QWidget>

namespace kit {

Control::~Control() { Hints::forget(this); }

namespace {
const char kControlProperty[] = "kitControl";
}

void Control::registerWidget(QWidget *widget)
{
    // Stored as a void * made from a Control *, which is the very type of() casts back to; a
    // pointer to a derived class stored here could come back wrong.
    widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void *>(this)));
}

Control *Control::of(const QObject *widget)
{
    return widget ? static_cast<Control *>(widget->property(kControlProperty).value<void *>()) : nullptr;
}

bool Control::Visible() const
{
    // isHidden() tells whether the control itself was hidden, so one on a screen that is not shown
    // yet still counts as visible.
    const QWidget *w = widget();
    return w ? !w->isHidden() : false;
}

void Control::SetVisible(bool visible)
{
    if (QWidget *w = widget()) {
        w->setVisible(visible);
        // The pointer may still be over the control as it vanishes, so the hints are told at once.
        if (!visible)
            Hints::mouseLeft(this);
    }
}

int Control::Left() const { return widget() ? widget()->x() : 0; }
int Control::Top() const { return widget() ? widget()->y() : 0; }

void Control::SetLeft(int left)
{
    if (QWidget *w = widget())
        w->move(left, w->y());
}

void Control::SetTop(int top)
{
    if (QWidget *w = widget())
        w->move(w->x(), top);
}

void Control::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (QWidget *w = widget()) {
        w->setEnabled(enabled);
        w->update();
    }
}

void Control::SetCursor(int cursor)
{
    handCursor_ = cursor == Form::kHandCursor;
    applyCursor();
}

void Control::applyCursor()
{
    QWidget *w = widget();
    if (!w)
        return;
    // The hand shows only while the form takes input; a control without a form counts as taking
    // it.
    if (handCursor_ && (!form_ || form_->Enabled()))
        w->setCursor(Qt::PointingHandCursor);
    else
        w->unsetCursor();
}

void Control::screenEnabledChanged()
{
    applyCursor();
    if (QWidget *w = widget())
        w->update();
}

void Control::mouseClick(QPoint)
{
    Hints::cancel();
    fire("Click");
}

void Control::mouseDoubleClick(QPoint)
{
    fire("DblClick");
}

void Control::mouseMove(QPoint)
{
    Hints::mouseMovedOver(this);
    fire("MouseMove");
}

bool Control::reactsToClick() const
{
    return events_.contains(QStringLiteral("Click")) || events_.contains(QStringLiteral("DblClick"));
}

QStringList Control::eventNames() const
{
    return {QStringLiteral("Click"), QStringLiteral("DblClick"), QStringLiteral("MouseMove")};
}

void Control::fire(const char *event)
{
    // -1 stands for an event with no handler, so slot 0 is a valid one.
    const int handler = events_.value(QLatin1String(event), -1);
    if (handler >= 0 && form_ && !Application::ended())
        form_->invoke(handler, this);
}

bool Control::wireEvent(const QString &key, int handler)
{
    // "onClick" becomes "Click", which must be among the names this class offers. Wiring the same
    // event twice keeps the later handler.
    if (!key.startsWith(QLatin1String("on")) || !eventNames().contains(key.mid(2)))
        return false;
    events_.insert(key.mid(2), handler);
    return true;
}

bool Control::applyProperty(const QString &key, const QJsonValue &value)
{
    QWidget *w = widget();
    if (key == QLatin1String("kind") || key == QLatin1String("name"))
        return true;
    if (key == QLatin1String("enabled")) {
        SetEnabled(value.toBool(true));
        return true;
    }
    // Without a widget, only the settings above are accepted.
    if (!w)
        return false;
    if (key == QLatin1String("left"))
        w->move(layoutNumber(key, value, -kLayoutCoordinateLimit, kLayoutCoordinateLimit), w->y());
    else if (key == QLatin1String("top"))
        w->move(w->x(), layoutNumber(key, value, -kLayoutCoordinateLimit, kLayoutCoordinateLimit));
    else if (key == QLatin1String("width"))
        w->resize(layoutNumber(key, value, 0, kLayoutCoordinateLimit), w->height());
    else if (key == QLatin1String("height"))
        w->resize(w->width(), layoutNumber(key, value, 0, kLayoutCoordinateLimit));
    else if (key == QLatin1String("visible"))
        w->setVisible(value.toBool(true));
    else if (key == QLatin1String("hint"))
        hint_ = value.toString();
    else if (key == QLatin1String("accessibleName")) {
        spokenName_ = value.toString();
        w->setAccessibleName(spokenName_);  // for the lists and the edit field, which Qt describes
    }
    else if (key == QLatin1String("showHint"))
        showHint_ = value.toBool();
    else if (key == QLatin1String("cursor"))
        SetCursor(value.toString() == QLatin1String("hand") ? Form::kHandCursor : 0);
    else if (key == QLatin1String("font")) {
        // The present colour goes in as the starting value, so it survives if applyFont() leaves
        // it alone. The result is set for three roles because widgets differ in the one they draw
        // text with: the labels use WindowText, Qt's edit field and list use Text.
        QColor color = w->palette().color(QPalette::WindowText);
        applyFont(w, value, &color);
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, color);
        p.setColor(QPalette::Text, color);
        p.setColor(QPalette::ButtonText, color);
        w->setPalette(p);
    } else
        return false;
    return true;
}

void Control::dump(QJsonObject &out) const
{
    out.insert(QStringLiteral("kind"), kind());
    out.insert(QStringLiteral("enabled"), enabled_);
    const QWidget *w = widget();
    if (!w)
        return;
    out.insert(QStringLiteral("visible"), Visible());
    out.insert(QStringLiteral("left"), w->x());
    out.insert(QStringLiteral("top"), w->y());
    out.insert(QStringLiteral("width"), w->width());
    out.insert(QStringLiteral("height"), w->height());
    out.insert(QStringLiteral("hint"), hint_);
    out.insert(QStringLiteral("showHint"), showHint_);
    out.insert(QStringLiteral("cursor"), handCursor_ ? QStringLiteral("hand") : QStringLiteral("default"));
}

}  // namespace kit
