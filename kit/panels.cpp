// Panels and the progress bar.
#include "kit/controls.h"
#include "kit/layout_numbers.h"
#include "kit/drawing.h"

#include "kit/application.h"
#include "kit/style.h"

#include <QLinearGradient>
#include <QPainter>
#include <qdrawutil.h>

namespace kit {

// ---- Panel ----------------------------------------------------------------

Panel::Panel(QWidget *parent) : WidgetControl<QWidget>(parent), color_(buttonFace()) {}

// The words are matched exactly, case included. A value that is not a string reads as an empty one
// and so ends in the throw.
Panel::Bevel Panel::parseBevel(const QJsonValue &value)
{
    const QString v = value.toString();
    if (v == QLatin1String("raised"))
        return Raised;
    if (v == QLatin1String("lowered"))
        return Lowered;
    if (v == QLatin1String("none"))
        return None;
    throw Error(QStringLiteral("Unknown bevel \"%1\" in a layout").arg(v));
}

// A key not listed here goes to Control::applyProperty, whose answer is passed on, so a new key
// needs its branch before that last else.
bool Panel::applyProperty(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("caption"))
        caption_ = value.toString();
    else if (key == QLatin1String("color"))
        color_ = parseColor(value);
    else if (key == QLatin1String("bevelOuter"))
        outer_ = parseBevel(value);
    else if (key == QLatin1String("bevelInner"))
        inner_ = parseBevel(value);
    else
        return Control::applyProperty(key, value);
    return true;
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), color_);
    QRect r = rect();
    // The outer bevel comes first, then the inner one a pixel further in. None takes no room: with
    // outer None and inner Lowered, the sunken edge lies on the panel's very rim.
    for (Bevel bevel : {outer_, inner_}) {
        if (bevel == None)
            continue;
        qDrawShadePanel(&p, r, palette(), bevel == Lowered, 1);
        r.adjust(1, 1, -1, -1);
    }
    p.setFont(font());
    p.setPen(textColor(this));
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

QStringList Panel::eventNames() const { return {QStringLiteral("Click"), QStringLiteral("MouseMove")}; }

void Panel::dump(QJsonObject &out) const
{
    Control::dump(out);
    out.insert(QStringLiteral("caption"), caption_);
}


// ---- XPPanel --------------------------------------------------------------

XPPanel::XPPanel(QWidget *parent) : WidgetControl<QWidget>(parent) {}

bool XPPanel::applyProperty(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("color"))
        color_ = parseColor(value);
    else if (key == QLatin1String("borderColor"))
        borderColor_ = parseColor(value);
    else if (key == QLatin1String("borderWidth"))
        borderWidth_ = layoutNumber(key, value, 0, 1000);
    else if (key == QLatin1String("caption"))
        caption_ = value.toString();
    else
        return Control::applyProperty(key, value);
    return true;
}

void XPPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on the outline it draws, so the box is drawn in by half the border to keep
    // the whole stroke inside the widget. A width of 3 insets by 1.5 and rounds the corners with a
    // radius of 6; a width of 0 leaves no inset, no pen and square corners.
    const qreal half = borderWidth_ / 2.0;
    const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
    p.setPen(borderWidth_ > 0 ? QPen(borderColor_, borderWidth_) : Qt::NoPen);
    p.setBrush(color_);
    p.drawRoundedRect(box, 2 * borderWidth_, 2 * borderWidth_);
    if (!caption_.isEmpty()) {
        p.setFont(font());
        p.setPen(textColor(this));
        p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}

void XPPanel::dump(QJsonObject &out) const
{
    Control::dump(out);
    out.insert(QStringLiteral("caption"), caption_);
}


// ---- ProgressBar ----------------------------------------------------------

ProgressBar::ProgressBar(QWidget *parent) : WidgetControl<QWidget>(parent) {}

void ProgressBar::SetPosition(int position)
{
    // A position outside the range is pinned, not refused: with a range of 0 to 100, 130 becomes
    // 100.
    position_ = qBound(min_, position, max_);
    update();
}

// A bar counts steps, not money: a million is more than any bar needs.
static constexpr int kProgressLimit = 1000000;

bool ProgressBar::applyProperty(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("min"))
        min_ = layoutNumber(key, value, -kProgressLimit, kProgressLimit);
    else if (key == QLatin1String("max"))
        max_ = layoutNumber(key, value, -kProgressLimit, kProgressLimit);
    else if (key == QLatin1String("position"))
        position_ = layoutNumber(key, value, -kProgressLimit, kProgressLimit);
    else
        return Control::applyProperty(key, value);
    // Done after each of the three keys, since a new bound may leave the old position outside.
    // qMax keeps the upper bound given to qBound from falling below the lower: if min_ becomes 200
    // while max_ is still 100, the position becomes 200.
    position_ = qBound(min_, position_, qMax(min_, max_));
    return true;
}

void ProgressBar::paintEvent(QPaintEvent *)
{
    // A black trough in a rusty rim, filled with lime blocks like the game's displays.
    QPainter p(this);
    p.fillRect(rect(), QColor(26, 16, 10));
    p.fillRect(rect().adjusted(1, 1, -1, -1), QColor(104, 58, 30));
    // Exactly one pixel high whatever the height h of the bar: h - 1 + (2 - h) = 1.
    p.fillRect(rect().adjusted(1, 1, -1, -rect().height() + 2), QColor(150, 90, 48));  // lit top edge
    p.fillRect(rect().adjusted(2, 2, -2, -2), QColor(0, 0, 0));
    const QRect inner = rect().adjusted(3, 3, -3, -3);
    // An empty range would divide by zero below; the bar then shows an empty trough.
    if (max_ <= min_ || inner.width() <= 0 || inner.height() <= 0)
        return;
    // Widened to 64 bits because the range may span 2,000,000 steps, which times a width of 1,100
    // pixels is more than an int holds. A 100 pixel trough at position 50 of 0 to 200 fills 25
    // pixels.
    const int filled = int(qint64(inner.width()) * (qint64(position_) - min_) / (qint64(max_) - min_));
    // A trough 12 pixels high gives blocks 8 wide, one starting every 10 pixels.
    const int block = qMax(4, inner.height() * 2 / 3), gap = 2;
    QLinearGradient lime(0, inner.top(), 0, inner.bottom());
    lime.setColorAt(0, QColor(170, 255, 150));
    lime.setColorAt(0.45, QColor(0, 255, 0));
    lime.setColorAt(1, QColor(0, 168, 0));
    // The last block is cut to the filled length, so the bar grows by pixels and not by whole
    // blocks: 25 filled pixels give blocks of 8, 8 and 5.
    for (int x = 0; x < filled; x += block + gap)
        p.fillRect(QRect(inner.left() + x, inner.top(), qMin(block, filled - x), inner.height()), lime);
}

void ProgressBar::dump(QJsonObject &out) const
{
    Control::dump(out);
    out.insert(QStringLiteral("position"), position_);
    out.insert(QStringLiteral("min"), min_);
    out.insert(QStringLiteral("max"), max_);
}

}  // namespace kit
