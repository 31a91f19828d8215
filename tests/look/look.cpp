#include "look.h"

#include "kit/headless.h"

#include <QFontInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QHash>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace look {

QString captionOf(const kit::Control *control)
{
    if (auto *label = dynamic_cast<const kit::Label *>(control))
        return label->Caption();
    if (auto *label = dynamic_cast<const kit::XPLabel *>(control))
        return label->Caption();
    if (auto *button = dynamic_cast<const kit::SpeedButton *>(control))
        return button->Caption();
    if (auto *button = dynamic_cast<const kit::XPButton *>(control))
        return button->Caption();
    if (auto *radio = dynamic_cast<const kit::RadioButton *>(control))
        return radio->Caption();
    if (auto *panel = dynamic_cast<const kit::Panel *>(control))
        return panel->Caption();
    return {};
}

namespace {

// Takes the text away and gives it back: labels are hidden (they draw only
// their text), the rest keep their face and lose their caption.
void setShown(kit::Control *control, const QString &caption, bool shown)
{
    if (dynamic_cast<kit::Label *>(control) || dynamic_cast<kit::XPLabel *>(control))
        control->SetVisible(shown);
    else if (auto *button = dynamic_cast<kit::SpeedButton *>(control))
        button->SetCaption(shown ? caption : QString());
    else if (auto *button = dynamic_cast<kit::XPButton *>(control))
        button->SetCaption(shown ? caption : QString());
    else if (auto *radio = dynamic_cast<kit::RadioButton *>(control))
        radio->SetCaption(shown ? caption : QString());
    else if (auto *panel = dynamic_cast<kit::Panel *>(control))
        panel->SetCaption(shown ? caption : QString());
}

QImage shot(kit::Form *form) { return kit::snapshot(form).toImage().convertToFormat(QImage::Format_RGB32); }

int difference(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

}  // namespace

bool shownOnScreen(const kit::Control *control)
{
    const QWidget *w = control->widget();
    return w->isVisibleTo(w->window());
}

double luminance(const QColor &colour)
{
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

double contrastNeeded(const kit::Control *control)
{
    const bool large = QFontInfo(control->widget()->font()).pixelSize() >= 24;
    return large || !control->Enabled() ? 3.0 : 4.5;
}

int glyphArea(const kit::Control *control, const QString &caption, qreal ratio)
{
    const QFont font = control->widget()->font();
    const QFontMetrics fm(font);
    const QStringList lines = caption.split(QRegularExpression(QStringLiteral("\n\r|\r\n|\n|\r")));
    int width = 1;
    for (const QString &line : lines)
        width = std::max(width, fm.horizontalAdvance(line) + fm.height());
    QImage alone(QSize(width, fm.height() * int(lines.size())) * ratio, QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::transparent);
    {
        QPainter p(&alone);
        p.scale(ratio, ratio);
        p.setFont(font);
        p.setPen(Qt::black);
        for (int i = 0; i < lines.size(); ++i)
            p.drawText(QPoint(fm.height() / 2, fm.ascent() + i * fm.height()), lines[i]);
    }
    int area = 0;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            area += qAlpha(alone.pixel(x, y)) >= 128;
    return area;
}

QString nameOf(const kit::Control *control) { return control->owner()->instanceName() + u'.' + control->Name(); }

TextOnScreen readText(kit::Form *form, kit::Control *control)
{
    TextOnScreen reading;
    const QString caption = captionOf(control);
    const QImage with = shot(form);
    setShown(control, caption, false);
    const QImage without = shot(form);
    setShown(control, caption, true);

    QHash<QRgb, int> colours;
    int left = with.width(), top = with.height(), right = -1, bottom = -1;
    for (int y = 0; y < with.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(with.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(without.constScanLine(y));
        for (int x = 0; x < with.width(); ++x) {
            // The same picture is drawn both times, so any difference is the
            // text's: its faintest smoothed edge counts towards its extent, a
            // clear difference towards its colour and area.
            const int d = difference(a[x], b[x]);
            if (d == 0)
                continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            if (d > 24) {
                ++colours[a[x] & 0xffffff];
                ++reading.changed;
            }
        }
    }
    if (right < 0 || colours.isEmpty())
        return reading;
    reading.found = true;
    reading.ink = QRect(QPoint(left, top), QPoint(right, bottom));
    const qreal ratio = with.width() / qreal(form->widget()->width());
    reading.inkLogical = QRect(QPoint(int(left / ratio), int(top / ratio)), QPoint(int(right / ratio), int(bottom / ratio)));
    std::vector<double> under;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            under.push_back(luminance(QColor::fromRgb(without.pixel(x, y))));
    std::nth_element(under.begin(), under.begin() + under.size() / 2, under.end());
    reading.ground = under[under.size() / 2];
    // The text's own colour: the most common among the changed pixels (the
    // glyphs' inner pixels, which smoothing and shadows do not touch), unless
    // that is a smoothed blend of the ground and a colour further from it on
    // the same side, drawn often enough to be the pen's (a thin glyph has few
    // inner pixels). A shadow or an etch lies on the ground's other side.
    const int often = std::max(2, reading.changed * 3 / 100);
    QRgb pen = std::max_element(colours.cbegin(), colours.cend()).key();
    const double ground = reading.ground;
    for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
        const double away = luminance(QColor::fromRgb(it.key())) - ground;
        const double penAway = luminance(QColor::fromRgb(pen)) - ground;
        if (it.value() >= often && away * penAway > 0 && std::abs(away) > std::abs(penAway))
            pen = it.key();
    }
    reading.text = QColor::fromRgb(pen);
    reading.ratio = contrast(luminance(reading.text), reading.ground);
    return reading;
}

}  // namespace look
