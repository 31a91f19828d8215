// Text drawing and input rules the controls share.
#include "kit/controls.h"
#include "kit/drawing.h"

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

void drawCaption(QPainter &p, const QWidget *w, const std::function<void(int shift)> &draw)
{
    if (w->isEnabled()) {
        p.setPen(textColor(w));
        draw(0);
        return;
    }
    p.setPen(QColor(255, 255, 255));
    draw(1);
    p.setPen(QColor(128, 128, 128));
    draw(0);
}

}  // namespace kit
