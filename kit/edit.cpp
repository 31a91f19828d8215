// The edit field with its typing limit.
#include "kit/controls.h"
#include "kit/layout_numbers.h"
#include "kit/drawing.h"

#include "kit/form.h"
#include "kit/style.h"

#include <QKeyEvent>
#include <QValidator>

namespace kit {

// Every change the player makes passes here before it shows: what the player
// puts in is cut to the room left under the limit, as a full field takes no
// more keys and a paste keeps only what fits. A text the program sets passes whole.
class TypingLimit : public QValidator {
public:
    explicit TypingLimit(Edit *edit) : QValidator(edit), edit_(edit) {}

    State validate(QString &input, int &pos) const override
    {
        const int limit = edit_->typingLimit_;
        if (edit_->programSetting_ || limit <= 0 || input.size() <= limit)
            return Acceptable;
        const QString &before = edit_->lastText_;
        // What came in ends at the cursor; around it the old text stands.
        qsizetype tail = input.size() - pos;
        if (tail < 0 || tail > before.size() || !before.endsWith(QStringView(input).mid(pos)))
            tail = 0;
        qsizetype head = 0;
        const qsizetype maxHead = qMin(before.size() - tail, qsizetype(pos));
        while (head < maxHead && before.at(head) == input.at(head))
            ++head;
        const QString added = input.mid(head, input.size() - tail - head);
        const qsizetype room = qMax<qsizetype>(0, limit - head - tail);
        const QString kept = added.left(room);
        input = before.left(head) + kept + before.right(tail);
        pos = int(head + kept.size());
        return Acceptable;
    }

private:
    Edit *edit_;
};

// ---- Edit -----------------------------------------------------------------

Edit::Edit(QWidget *parent) : WidgetControl<QLineEdit>(parent)
{
    setFrame(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setValidator(new TypingLimit(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { lastText_ = text; });
}

void Edit::SetText(const QString &text)
{
    programSetting_ = true;
    setText(text);
    programSetting_ = false;
}

void Edit::mouseClick(QPoint local)
{
    setFocus(Qt::MouseFocusReason);
    Control::mouseClick(local);
}

void Edit::keyPressEvent(QKeyEvent *event)
{
    if (!screenTakesInput(this)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool Edit::applyProperty(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("text"))
        SetText(value.toString());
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
