// Text drawing and input rules the controls share.
#include "kit/controls.h"
#include "kit/drawing.h"

#include <QLinearGradient>
#include <cmath>
#include <QPainter>
#include <QRegularExpression>

namespace kit {

QColor textColor(const QWidget *w) { return w->palette().color(QPalette::WindowText); }

// A line break is LF CR (as the game's texts write it), CR LF, LF or CR.
QStringList textLines(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("\n\r|\r\n|\n|\r"));
    return text.split(breaks);
}

QSize textSize(const QFont &font, const QString &text)
{
    const QFontMetrics fm(font);
    const QStringList lines = textLines(text);
    int width = text.isEmpty() ? fm.horizontalAdvance(QLatin1Char(' ')) : 0;  // an empty label keeps a blank's size
    for (const QString &line : lines)
        width = qMax(width, fm.horizontalAdvance(line));
    return {width, fm.height() * int(lines.size())};
}

// Draws text line by line without any markup interpretation.
void drawLines(QPainter &p, const QRect &area, Qt::Alignment align, const QString &text)
{
    const QFontMetrics fm(p.font());
    int y = area.top();
    for (const QString &line : textLines(text)) {
        p.drawText(QRect(area.left(), y, area.width(), fm.height()), int(align | Qt::AlignTop) | Qt::TextSingleLine, line);
        y += fm.height();
    }
}

QRect captionBox(const QFontMetrics &fm, const QString &text, const QRect &box)
{
    int top = box.top() + (box.height() - fm.height()) / 2;
    if (fm.height() > box.height() && !text.isEmpty()) {
        const QRect ink = fm.tightBoundingRect(text);  // relative to the baseline
        const int baseline = box.top() + box.height() / 2 - ink.top() - ink.height() / 2;
        top = baseline - fm.ascent();
    }
    return {box.left(), top, box.width(), fm.height()};
}

namespace {

// The relative luminance of a colour as screens show it (sRGB), 0 to 1.
double luminance(const QColor &c)
{
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// A caption light enough to need a dark ground (lime, white, yellow).
bool isLight(const QColor &c) { return luminance(c) >= 0.4; }
// A caption dark enough for the pale steel (black, the window-text colour);
// the rest (teal, green, red) need a near-white enamel to read.
bool isDark(const QColor &c) { return luminance(c) <= 0.05; }

}  // namespace

MetalFace metalFaceFor(const QColor &caption)
{
    return isLight(caption) ? MetalFace::Rust : isDark(caption) ? MetalFace::Steel : MetalFace::Enamel;
}

QColor greyedInk(MetalFace face) { return face == MetalFace::Rust ? QColor(156, 150, 142) : QColor(88, 82, 76); }

void drawMetalFace(QPainter &p, const QRect &r, const QColor &caption, bool down, bool enabled)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    const MetalFace kind = metalFaceFor(caption);
    const bool dark = kind == MetalFace::Rust;
    QLinearGradient face(0, r.top(), 0, r.bottom());
    if (!enabled) {
        face.setColorAt(0, dark ? QColor(62, 54, 48) : QColor(206, 202, 194));
        face.setColorAt(1, dark ? QColor(46, 40, 36) : QColor(186, 180, 170));
    } else if (dark) {
        face.setColorAt(0, down ? QColor(40, 22, 12) : QColor(112, 62, 32));
        face.setColorAt(0.5, down ? QColor(58, 32, 16) : QColor(82, 44, 22));
        face.setColorAt(1, down ? QColor(84, 46, 24) : QColor(48, 26, 14));
    } else if (kind == MetalFace::Enamel) {  // white enamel, a little shaded at the foot
        face.setColorAt(0, down ? QColor(236, 234, 230) : QColor(255, 255, 255));
        face.setColorAt(0.6, down ? QColor(242, 240, 236) : QColor(252, 252, 250));
        face.setColorAt(1, down ? QColor(248, 246, 242) : QColor(236, 234, 228));
    } else {
        face.setColorAt(0, down ? QColor(170, 150, 122) : QColor(226, 214, 192));
        face.setColorAt(0.5, down ? QColor(188, 168, 138) : QColor(204, 188, 160));
        face.setColorAt(1, down ? QColor(206, 190, 162) : QColor(170, 146, 112));
    }
    p.setPen(QPen(QColor(26, 16, 10), 1));
    p.setBrush(face);
    p.drawRoundedRect(box, 2, 2);
    if (enabled && !down && box.width() > 6 && box.height() > 6) {  // light from the upper left
        p.setPen(QPen(dark ? QColor(164, 104, 60) : QColor(246, 240, 226), 1));
        p.drawLine(box.topLeft() + QPointF(2, 1), box.topRight() + QPointF(-2, 1));
    }
    if (box.width() >= 100 && box.height() >= 12) {  // a rivet at each end, clear of the caption
        p.setPen(Qt::NoPen);
        p.setBrush(enabled ? QColor(120, 64, 30) : QColor(100, 96, 90));
        const qreal y = box.center().y();
        for (qreal x : {box.left() + 4.5, box.right() - 4.5})
            p.drawEllipse(QPointF(x, y), 1.6, 1.6);
    }
    p.restore();
}

void drawHotRim(QPainter &p, const QRect &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 255, 0), 1.5));
    p.drawRoundedRect(QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
    p.restore();
}

void drawCaption(QPainter &p, const QWidget *w, const std::function<void(int shift)> &draw)
{
    const QColor ink = textColor(w);
    if (w->isEnabled()) {
        p.setPen(ink);
        draw(0);
        return;
    }
    // A light caption lies on a dark ground: plain grey, since a white etch
    // there only blurs it. A dark one keeps the etched look, dark enough to read.
    if (isLight(ink)) {
        p.setPen(QColor(150, 150, 150));
        draw(0);
        return;
    }
    p.setPen(QColor(255, 255, 255));
    draw(1);
    p.setPen(QColor(72, 72, 72));
    draw(0);
}

}  // namespace kit
