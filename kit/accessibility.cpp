#include "kit/accessibility.h"

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/keyboard.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace kit {

namespace {

// The hint a player sees on hovering the control, if it has one.
QString hoverHint(const Control *control)
{
    return control->ShowHint() ? control->Hint() : QString();
}

QString caption(const Control *control)
{
    if (auto *label = dynamic_cast<const Label *>(control))
        return label->Caption();
    if (auto *label = dynamic_cast<const XPLabel *>(control))
        return label->Caption();
    if (auto *button = dynamic_cast<const SpeedButton *>(control))
        return button->Caption();
    if (auto *button = dynamic_cast<const XPButton *>(control))
        return button->Caption();
    if (auto *panel = dynamic_cast<const Panel *>(control))
        return panel->Caption();
    if (auto *radio = dynamic_cast<const RadioButton *>(control))
        return radio->Caption();
    return {};
}

bool isContainer(const Control *control)
{
    return dynamic_cast<const Panel *>(control) || dynamic_cast<const XPPanel *>(control);
}

QAccessible::Role roleOf(const Control *control)
{
    // Whatever a click works on is a thing to press: a person, a dialogue option.
    if (dynamic_cast<const SpeedButton *>(control) || dynamic_cast<const XPButton *>(control))
        return QAccessible::Button;
    if (control->reactsToClick() && !dynamic_cast<const RadioButton *>(control))
        return QAccessible::Button;
    if (dynamic_cast<const RadioButton *>(control))
        return QAccessible::RadioButton;
    if (dynamic_cast<const ProgressBar *>(control))
        return QAccessible::ProgressBar;
    if (dynamic_cast<const Image *>(control))
        return QAccessible::Graphic;
    if (isContainer(control))
        return QAccessible::Grouping;
    return QAccessible::StaticText;
}

// What the control shows, in words: the layout's short name stands for the
// layout's own caption (an empty slot's "X", a map place's "o", "In Cave")
// and for a picture, which has none; a caption the game wrote since (the
// item now in the slot, a dialogue line) is read as it is.
QString shownAs(const Control *control)
{
    const QString text = caption(control);
    const QString spoken = control->spokenName();
    if (!spoken.isEmpty() && (text.isEmpty() || text == control->layoutCaption()))
        return spoken;
    return text;
}

// The name a screen reader speaks: the hover hint first, else what it shows.
QString nameOf(const Control *control)
{
    const QString hint = hoverHint(control);
    return hint.isEmpty() ? shownAs(control) : hint;
}

bool worthAnnouncing(QWidget *w);

bool isFocusRing(const QWidget *w) { return w->property("kitFocusRing").toBool(); }

bool hasAnnouncedChild(QWidget *w)
{
    for (QObject *child : w->children())
        if (auto *cw = qobject_cast<QWidget *>(child); cw && !cw->isWindow() && worthAnnouncing(cw))
            return true;
    return false;
}

// Hidden widgets, and kit controls with nothing to say, stay out of the tree.
bool worthAnnouncing(QWidget *w)
{
    if (w->isHidden() || isFocusRing(w))
        return false;
    auto *control = Control::of(w);
    if (!control)
        return true;
    if (dynamic_cast<ProgressBar *>(control))
        return true;
    if (!nameOf(control).isEmpty())
        return true;
    return isContainer(control) && hasAnnouncedChild(w);
}

// A widget whose children are only the ones worth announcing.
class FilteredWidget : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> list = children();
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(children().indexOf(child->object())) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QList<QWidget *> list = children();
        for (auto it = list.rbegin(); it != list.rend(); ++it)  // topmost first
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(*it);
                iface && iface->rect().contains(x, y))
                return iface;
        return nullptr;
    }

private:
    QList<QWidget *> children() const
    {
        QList<QWidget *> list;
        for (QObject *child : widget()->children())
            if (auto *w = qobject_cast<QWidget *>(child); w && !w->isWindow() && worthAnnouncing(w))
                list.append(w);
        return list;
    }
};

class ControlAccessible : public FilteredWidget {
public:
    ControlAccessible(QWidget *w, Control *control) : FilteredWidget(w, roleOf(control)), control_(control) {}

    // Asked each time: the description may be made while the layout is still
    // loading, before the control's click is wired.
    QAccessible::Role role() const override { return roleOf(control_); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return nameOf(control_);
        if (t == QAccessible::Description) {
            // A hint or a short name that took the name leaves the caption
            // (or the short name) as the description.
            for (const QString &text : {caption(control_), shownAs(control_)})
                if (!text.isEmpty() && text != nameOf(control_))
                    return text;
            return {};
        }
        if (t == QAccessible::Value) {
            if (auto *bar = dynamic_cast<ProgressBar *>(control_))
                return QString::number(bar->Position());
        }
        return FilteredWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = FilteredWidget::state();
        if (auto *radio = dynamic_cast<RadioButton *>(control_)) {
            s.checkable = true;
            s.checked = radio->Checked();
        }
        return s;
    }

private:
    Control *control_;
};

QAccessibleInterface *describe(const QString &, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    if (auto *form = Form::of(w))
        return new FilteredWidget(form->widget(), QAccessible::Window);
    auto *control = Control::of(w);
    // Lists and the edit field are Qt's own widgets, described by Qt.
    if (!control || dynamic_cast<ListBox *>(control) || dynamic_cast<Edit *>(control))
        return nullptr;
    return new ControlAccessible(w, control);
}

}  // namespace

void installAccessibility()
{
    QAccessible::installFactory(describe);
    installKeyboardPlay();
}

void announceNewText(QWidget *widget, int child)
{
    if (widget->isHidden())
        return;
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    if (child >= 0)
        event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

}  // namespace kit
