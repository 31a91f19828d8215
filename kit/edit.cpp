// The edit field with its typing limit.
#include "kit/controls.h"
#include "kit/layout_numbers.h"
#include "kit/drawing.h"

#include "kit/form.h"
#include "kit/style.h"

#include <QKeyEvent>

namespace kit {

// ---- Edit -----------------------------------------------------------------

Edit::Edit(QWidget *parent) : WidgetControl<QLineEdit>(parent)
{
    setFrame(true);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void Edit::mouseClick(QPoint local)
{
    setFocus(Qt::MouseFocusReason);
    if (owner())
        owner()->setFocusControl(this);
    Control::mouseClick(local);
}

void Edit::keyPress(int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    keyPressEvent(&press);
}

void Edit::keyPressEvent(QKeyEvent *event)
{
    if (!screenTakesInput(this)) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (typingLimit_ > 0 && !typed.isEmpty() && typed.at(0).isPrint()
        && text().size() - selectedText().size() + typed.size() > typingLimit_) {
        event->accept();  // the field is full: the key adds nothing
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool Edit::applyProperty(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("text"))
        setText(value.toString());
    else if (key == QLatin1String("maxLength"))
        typingLimit_ = layoutNumber(key, value, 0, 32767);
    else if (key == QLatin1String("color")) {
        QPalette p = palette();
        p.setColor(QPalette::Base, parseColor(value));
        setPalette(p);
    } else
        return Control::applyProperty(key, value);
    return true;
}

QStringList Edit::eventNames() const { return {QStringLiteral("Click")}; }

void Edit::dump(QJsonObject &out) const
{
    Control::dump(out);
    out.insert(QStringLiteral("text"), text());
    out.insert(QStringLiteral("maxLength"), typingLimit_);
}

}  // namespace kit
