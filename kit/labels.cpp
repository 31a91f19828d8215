// Labels: the plain one and the one drawn with a shadow.
#include "kit/controls.h"
#include "kit/layout_numbers.h"
#include "kit/drawing.h"

#include "kit/accessibility.h"
#include "kit/style.h"

#include <QPainter>

namespace kit {

// ---- Label ----------------------------------------------------------------

Label::Label(QWidget *parent) : WidgetControl<QWidget>(parent) {}

// The label has its new size before the new text is announced.
void Label::SetCaption(const QString &caption)
{
    caption_ = caption;
    refit();
    update();
    announceNewText(this);
}

void Label::refit()
{
    if (autoSize_)
        resize(textSize(font(), caption_));
}

// Only stores the label's own values; settingsApplied() does the refit, from whatever caption and
// autoSize then hold.
bool Label::applyProperty(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("caption"))
        caption_ = value.toString();
    else if (key == QLatin1String("color")) {
        color_ = parseColor(value);
        // A colour switches the background on, so the order of keys counts: "transparent" set to
        // true holds only if it comes after "color".
        transparent_ = false;
    } else if (key == QLatin1String("transparent"))
        transparent_ = value.toBool();
    else if (key == QLatin1String("autoSize"))
        autoSize_ = value.toBool();
    else if (key == QLatin1String("alignment")) {
        const QString a = value.toString();
        // Any other value, a misspelt one included, falls back to left.
        alignment_ = a == QLatin1String("center") ? Qt::AlignHCenter
                   : a == QLatin1String("right")  ? Qt::AlignRight
                                                  : Qt::AlignLeft;
    } else if (!Control::applyProperty(key, value))
        return false;
    return true;
}

void Label::settingsApplied() { refit(); }

void Label::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!transparent_ && color_.isValid())
        p.fillRect(rect(), color_);
    p.setFont(font());
    drawCaption(p, this, [&](int shift) { drawLines(p, rect().translated(shift, shift), alignment_, caption_); });
}

void Label::dump(QJsonObject &out) const
{
    Control::dump(out);
    out.insert(QStringLiteral("caption"), caption_);
}


// ---- XPLabel --------------------------------------------------------------

XPLabel::XPLabel(QWidget *parent) : WidgetControl<QWidget>(parent) {}

void XPLabel::SetCaption(const QString &caption)
{
    caption_ = caption;
    refit();
    update();
    announceNewText(this);
}

// Resizes whatever the layout said, leaving room for the shadow: text of 80x16 with an offset of 2
// makes a label of 82x18.
void XPLabel::refit()
{
    resize(textSize(font(), caption_) + QSize(offset_, offset_));
}

bool XPLabel::applyProperty(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("caption"))
        caption_ = value.toString();
    else if (key == QLatin1String("foreground"))
        foreground_ = parseColor(value);
    else if (key == QLatin1String("background"))
        background_ = parseColor(value);
    else if (key == QLatin1String("offset"))
        offset_ = layoutNumber(key, value, 0, 100);
    else if (!Control::applyProperty(key, value))
        return false;
    // Control has already taken the height by now, but refit() overwrites the widget's size, so
    // the layout's figure is kept separately for paintEvent().
    if (key == QLatin1String("height"))
        designHeight_ = value.toInt();
    return true;
}

void XPLabel::settingsApplied() { refit(); }

void XPLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    // The text's own area, without the strip at the right and bottom that the shadow needs.
    QRect area = rect().adjusted(0, 0, -offset_, -offset_);
    // A font with a taller line than the layout was made for would push
    // descenders below the label's place, under whatever lies there: lift the
    // text as far as its first line's ink allows.
    const QStringList lines = textLines(caption_);
    if (designHeight_ > 0 && !caption_.isEmpty()) {
        const QFontMetrics fm(font());
        // Rows are counted from the top of the area: the full lines above the last, then its
        // baseline, then how far its ink goes below that. Two lines of height 16 with ascent 12
        // and ink 3 below give 16 + 12 + 3 = 31.
        const int inkBottom = int(lines.size() - 1) * fm.height() + fm.ascent() + fm.tightBoundingRect(lines.last()).bottom();
        const int inkTop = fm.ascent() + fm.tightBoundingRect(lines.first()).top();
        // With a design height of 30 and an offset of 2 the last allowed row is 27, so ink ending
        // at 31 wants a lift of 4. If the first line's ink starts at row 3, the lift stops at 3
        // and the top is not cut off.
        const int lift = qMin(inkBottom - (designHeight_ - offset_ - 1), inkTop);
        if (lift > 0)
            area.translate(0, -lift);
    }
    // The shadow goes first so that the text covers it where they overlap.
    p.setPen(background_);
    drawLines(p, area.translated(offset_, offset_), Qt::AlignLeft, caption_);
    p.setPen(foreground_);
    drawLines(p, area, Qt::AlignLeft, caption_);
}

QStringList XPLabel::eventNames() const
{
    return {QStringLiteral("Click"), QStringLiteral("MouseMove")};
}

void XPLabel::dump(QJsonObject &out) const
{
    Control::dump(out);
    out.insert(QStringLiteral("caption"), caption_);
}

}  // namespace kit
