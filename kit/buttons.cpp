// Buttons: the XP push button, the speed button, the radio button.
#include "kit/controls.h"
#include "kit/drawing.h"

#include "kit/pictures.h"
#include "kit/style.h"

#include <QPainter>
#include <qdrawutil.h>

namespace kit {

// ---- XPButton -------------------------------------------------------------

XPButton::XPButton(QWidget *parent) : WidgetControl<QWidget>(parent) { resize(73, 25); }

bool XPButton::applyProperty(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("caption"))
        caption_ = value.toString();
    else
        return Control::applyProperty(key, value);
    return true;
}

void XPButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool hot = underMouse() && isEnabled() && screenTakesInput(this);
    // Being pressed is not enough: with the button held and the pointer moved off, hot is false
    // and the face is painted raised.
    const bool down = pressed_ && hot;
    const QColor ink = textColor(this);
    drawMetalFace(p, rect(), ink, down, isEnabled());
    if (hot && !down)
        drawHotRim(p, rect());
    p.setFont(font());
    // The greyed ink is chosen for the metal face that goes with the normal ink, so a disabled
    // caption suits the face under it.
    p.setPen(isEnabled() ? ink : greyedInk(metalFaceFor(ink)));
    const QRect box = captionBox(QFontMetrics(font()), caption_, rect());
    p.drawText(box.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

QStringList XPButton::eventNames() const { return {QStringLiteral("Click"), QStringLiteral("MouseMove")}; }

void XPButton::dump(QJsonObject &out) const
{
    Control::dump(out);
    out.insert(QStringLiteral("caption"), caption_);
}


// ---- SpeedButton ----------------------------------------------------------

SpeedButton::SpeedButton(QWidget *parent) : WidgetControl<QWidget>(parent) {}

void SpeedButton::SetEnabled(bool enabled)
{
    Control::SetEnabled(enabled);
    // The face, the glyph's opacity and the caption all depend on the enabled state, so the button
    // has to be painted again.
    update();
}

bool SpeedButton::applyProperty(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("caption"))
        caption_ = value.toString();
    else if (key == QLatin1String("flat"))
        flat_ = value.toBool();
    else if (key == QLatin1String("glyph")) {
        // The loaded picture is kept beside the pixmap made from it, so that paintEvent() can make
        // a new pixmap when the screen's pixel ratio changes.
        glyph_ = loadPicture(value.toString());
        glyphRatio_ = devicePixelRatioF();
        glyphPixmap_ = pictureForScreen(glyph_, glyphRatio_, true);
    } else
        return Control::applyProperty(key, value);
    return true;
}

void SpeedButton::paintEvent(QPaintEvent *)
{
    // The ratio differs once the window is on a screen with another scale. Comparing it first
    // avoids rebuilding the pixmap on each paint.
    if (!glyphPixmap_.isNull() && devicePixelRatioF() != glyphRatio_) {
        glyphRatio_ = devicePixelRatioF();
        glyphPixmap_ = pictureForScreen(glyph_, glyphRatio_, true);
    }
    QPainter p(this);
    const bool hot = underMouse() && isEnabled() && screenTakesInput(this);
    const bool down = pressed_ && hot;
    if (!flat_) {
        drawMetalFace(p, rect(), textColor(this), down, isEnabled());
        if (hot && !down)
            drawHotRim(p, rect());
    } else if (hot) {
        // A flat button has no face of its own: a thin frame appears under the pointer, sunken
        // while pressed, and otherwise the ground shows through.
        qDrawShadePanel(&p, rect(), palette(), down, 1);
    }
    p.setFont(font());
    const QFontMetrics fm(font());
    // The gap is there only to part a glyph from a caption; with just one of them it would push
    // the content off centre.
    const int spacing = glyphPixmap_.isNull() || caption_.isEmpty() ? 0 : 4;
    const int textWidth = fm.horizontalAdvance(caption_);
    // Measured with the picture's own width, not that of the pixmap, which is made for the
    // screen's ratio. On a button 60 wide, a 16 wide glyph and a 20 wide caption make 40 with the
    // gap, so the glyph starts at 10 and the caption at 10 + 16 + 4 = 30. Content wider than the
    // button gives a negative x and sticks out on both sides.
    const int contentWidth = glyph_.image.width() + spacing + textWidth;
    int x = (width() - contentWidth) / 2 + (down ? 1 : 0);
    const int shift = down ? 1 : 0;
    if (!glyphPixmap_.isNull()) {
        const int gy = (height() - glyph_.image.height()) / 2 + shift;
        if (isEnabled())
            p.drawPixmap(x, gy, glyphPixmap_);
        else {
            p.setOpacity(0.4);
            p.drawPixmap(x, gy, glyphPixmap_);
            // Back to full opacity, or the caption drawn next would be faded too.
            p.setOpacity(1);
        }
        x += glyph_.image.width() + spacing;
    }
    // x already holds the pressed button's one pixel to the right, so only the downward shift is
    // added here.
    const QRect textRect = captionBox(fm, caption_, QRect(x, shift, textWidth + 1, height()));
    drawCaption(p, this, [&](int etch) {
        p.drawText(textRect.translated(etch, etch), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
    });
}

void SpeedButton::dump(QJsonObject &out) const
{
    Control::dump(out);
    out.insert(QStringLiteral("caption"), caption_);
}


// ---- RadioButton ----------------------------------------------------------

RadioButton::RadioButton(QWidget *parent) : WidgetControl<QWidget>(parent) {}

// Radio buttons sharing a parent widget form a group: checking one clears the others. Unchecking
// one picks no replacement, so a group can be left with nothing checked.
void RadioButton::SetChecked(bool checked)
{
    checked_ = checked;
    if (checked && parentWidget()) {
        for (QObject *child : parentWidget()->children())
            if (auto *sibling = dynamic_cast<RadioButton *>(Control::of(child)); sibling && sibling != this && sibling->checked_) {
                // Cleared directly, since a sibling that is being unchecked has no others to
                // clear; it only needs its own repaint.
                sibling->checked_ = false;
                sibling->update();
            }
    }
    update();
}

void RadioButton::mouseClick(QPoint local)
{
    if (!Enabled())
        return;
    // The choice is made before the click is passed on, so whatever Control::mouseClick() sets off
    // already sees the new state. A click on a button that is already checked is passed on as
    // well.
    SetChecked(true);
    Control::mouseClick(local);
}

bool RadioButton::applyProperty(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("caption"))
        caption_ = value.toString();
    else if (key == QLatin1String("checked"))
        SetChecked(value.toBool());
    else if (key == QLatin1String("color"))
        color_ = parseColor(value);
    else
        return Control::applyProperty(key, value);
    update();
    return true;
}

void RadioButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Without a valid colour nothing is filled, and the ground behind the button stays visible.
    if (color_.isValid())
        p.fillRect(rect(), color_);
    const int size = 12;
    // The half pixels centre a 1 px pen on whole pixels. At a height of 17 the top is (17 - 12) /
    // 2 + 0.5 = 2.5 and the side is 11, so the outline covers 2 to 14, the full 12 px.
    const QRectF mark(0.5, (height() - size) / 2 + 0.5, size - 1, size - 1);
    p.setRenderHint(QPainter::Antialiasing);
    if (metalFaceFor(textColor(this)) == MetalFace::Rust) {
        // A light caption lies on a dark ground: the game's own mark, a dark
        // well ringed in the caption's colour (grey when disabled), a dot of it
        // when checked.
        const QColor ink = isEnabled() ? textColor(this) : QColor(150, 150, 150);
        p.setPen(QPen(ink, 1.5));
        p.setBrush(QColor(12, 14, 12));
        // Drawn in by half a pixel on each side to make room for the 1.5 px pen, which then stays
        // within the 12 px mark.
        p.drawEllipse(mark.adjusted(0.5, 0.5, -0.5, -0.5));
        if (checked_) {
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawEllipse(mark.center(), 2.5, 2.5);
        }
    } else {
        // The classic mark: a 12 px circle, shadowed above left and lit below
        // right, white inside (the face colour when disabled), a dot when checked.
        p.setPen(Qt::NoPen);
        p.setBrush(isEnabled() ? QColor(255, 255, 255) : buttonFace());
        p.drawEllipse(mark);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(128, 128, 128), 1));
        // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. Starting at
        // 45 and spanning 180 degrees covers the upper left half; the arc starting at 225 covers
        // the lower right.
        p.drawArc(mark, 45 * 16, 180 * 16);
        p.setPen(QPen(QColor(255, 255, 255), 1));
        p.drawArc(mark, 225 * 16, 180 * 16);
        p.setPen(QPen(QColor(64, 64, 64), 1));
        // The second pair of arcs lies one pixel further in, giving the rim a darker inner shadow
        // and a softer inner light.
        p.drawArc(mark.adjusted(1, 1, -1, -1), 45 * 16, 180 * 16);
        p.setPen(QPen(QColor(212, 208, 200), 1));
        p.drawArc(mark.adjusted(1, 1, -1, -1), 225 * 16, 180 * 16);
        if (checked_) {
            p.setPen(Qt::NoPen);
            p.setBrush(isEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128));
            p.drawEllipse(mark.center(), 2, 2);
        }
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(font());
    const QFontMetrics fm(font());
    // The caption starts 17 px in, past the 12 px mark and a gap of 5, and is centred on the
    // height like the mark.
    const QRect text(size + 5, (height() - fm.height()) / 2, width() - size - 5, fm.height());
    drawCaption(p, this, [&](int etch) {
        p.drawText(text.translated(etch, etch), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
    });
}

void RadioButton::dump(QJsonObject &out) const
{
    Control::dump(out);
    out.insert(QStringLiteral("caption"), caption_);
    out.insert(QStringLiteral("checked"), checked_);
}

}  // namespace kit
