/*
 * Implements the concrete controls of a layout, from pictures, captions and buttons to lists, an
 * edit field and a timer. The WidgetControl template receives Qt's mouse events, drops presses,
 * releases and moves while the screen takes no input, and turns the rest into the Control hooks
 * that fire the wired handlers. Settings arrive through applyProperty(), where a class takes its
 * own keys and hands the others to its base; paintEvent() draws from the stored fields, and dump()
 * adds them to what the base reports. The timer gets its events from the application's clock
 * instead of the mouse.
 */
#include "kit/controls.h"

#include "kit/application.h"
#include "kit/clock.h"
#include "kit/form.h"
#include "kit/hints.h"
#include "kit/paths.h"
#include "kit/pictures.h"
#include "kit/style.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScrollBar>
#include <qdrawutil.h>

namespace kit {

namespace {
// WindowText is one of the roles the "font" setting fills, so a colour given there reaches the
// painted captions.
QColor textColor(const QWidget *w) { return w->palette().color(QPalette::WindowText); }

// A line break is LF CR (as the game's texts write it), CR LF, LF or CR.
QStringList textLines(const QString &text)
{
    // The two-character breaks come first in the pattern. If a single LF were tried before them,
    // LF CR would count as two breaks and leave an empty line between every pair of lines.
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
    // Splitting an empty text still gives one line, so the height is at least one line's. Three
    // lines in a font 13 px high give 39.
    return {width, fm.height() * int(lines.size())};
}

// Draws text line by line without any markup interpretation.
void drawLines(QPainter &p, const QRect &area, Qt::Alignment align, const QString &text)
{
    // The metrics come from the painter, so the caller must set its font first. Lines advance by
    // the same height that textSize() counts, which is why a label sized by that function holds
    // its whole text.
    const QFontMetrics fm(p.font());
    int y = area.top();
    for (const QString &line : textLines(text)) {
        p.drawText(QRect(area.left(), y, area.width(), fm.height()), int(align | Qt::AlignTop) | Qt::TextSingleLine, line);
        y += fm.height();
    }
}
}  // namespace

// ---- mouse plumbing -------------------------------------------------------

// Input reaches a control only while its screen takes input and no box is open.
static bool screenTakesInput(const Control *control)
{
    // A control without an owner is held back only by an open box.
    return !Application::modal() && (!control->owner() || control->owner()->Enabled());
}

template <class W>
void WidgetControl<W>::mousePressEvent(QMouseEvent *e)
{
    // Accepted before the gate, so that a blocked press ends here and does not travel on to the
    // parent widget. It is accepted again after the base handler, because QWidget's own version
    // ignores the event.
    e->accept();
    if (!screenTakesInput(this))
        return;
    W::mousePressEvent(e);
    e->accept();
    if (e->button() == Qt::LeftButton) {
        // Marks the first half of a click. The release completes it only if this is still set, and
        // leaveEvent() clears it.
        pressed_ = true;
        W::update();
    }
}

template <class W>
void WidgetControl<W>::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    if (!screenTakesInput(this))
        return;
    W::mouseReleaseEvent(e);
    e->accept();
    // A click needs a left press that began on this control and a release inside its bounds;
    // dragging off and letting go makes none.
    if (e->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    W::update();
    if (W::rect().contains(e->position().toPoint()))
        mouseClick(e->position().toPoint());
}

template <class W>
void WidgetControl<W>::mouseDoubleClickEvent(QMouseEvent *e)
{
    e->accept();
    if (!screenTakesInput(this))
        return;
    // QWidget's default handler calls mousePressEvent(), which sets pressed_ again. On controls
    // built on a plain QWidget the second release therefore counts as well, and a double-click
    // arrives as Click, DblClick, Click.
    W::mouseDoubleClickEvent(e);
    e->accept();
    if (e->button() == Qt::LeftButton)
        mouseDoubleClick(e->position().toPoint());
}

template <class W>
void WidgetControl<W>::mouseMoveEvent(QMouseEvent *e)
{
    e->accept();
    if (!screenTakesInput(this))
        return;
    W::mouseMoveEvent(e);
    e->accept();
    mouseMove(e->position().toPoint());
}

template <class W>
void WidgetControl<W>::leaveEvent(QEvent *e)
{
    // Not gated like the other events: the pointer can leave after a box has opened or the screen
    // was disabled, and the pressed look and the hint must still go.
    W::leaveEvent(e);
    pressed_ = false;
    Hints::mouseLeft(this);
    W::update();
}

// The template's bodies exist only in this source file, so the bases it is used with are
// instantiated here. A control built on another Qt class in a different source file would need its
// own line to link.
template class WidgetControl<QWidget>;
template class WidgetControl<QLineEdit>;
template class WidgetControl<QListWidget>;

// ---- Image ----------------------------------------------------------------

Image::Image(QWidget *parent) : WidgetControl<QWidget>(parent) {}

void Image::SetPicture(const Picture &picture)
{
    // picture_ keeps the image as loaded, while pixmap_ is what gets painted and depends on
    // transparent_ too. Both are renewed together here, so a change to either goes through this
    // method.
    picture_ = picture;
    pixmap_ = transparent_ ? seeThrough(picture.image) : QPixmap::fromImage(picture.image);
    refit();
    update();
}

void Image::refit()
{
    // Without a picture there is no size to take, so the control keeps the one it has.
    if (autoSize_ && !picture_.isNull())
        resize(picture_.image.size());
}

bool Image::applyProperty(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("picture"))
        picture_ = loadPicture(value.toString());
    else if (key == QLatin1String("autoSize"))
        autoSize_ = value.toBool();
    else if (key == QLatin1String("stretch"))
        stretch_ = value.toBool();
    else if (key == QLatin1String("proportional"))
        proportional_ = value.toBool();
    else if (key == QLatin1String("center"))
        center_ = value.toBool();
    else if (key == QLatin1String("transparent"))
        transparent_ = value.toBool();
    else
        return Control::applyProperty(key, value);
    // Run after any of the settings above, so their order does not matter: "transparent" given
    // after "picture" still rebuilds the pixmap, and a late "autoSize" still resizes the control.
    SetPicture(picture_);
    return true;
}

void Image::paintEvent(QPaintEvent *)
{
    if (pixmap_.isNull())
        return;
    QPainter p(this);
    QSize size = pixmap_.size();
    // Stretching fills the control, or fits inside it when proportional: a 200 by 100 picture in a
    // 100 by 100 control is drawn 100 by 50. Proportional alone only shrinks, so a 50 by 50
    // picture there keeps its size.
    if (stretch_)
        size = proportional_ ? size.scaled(this->size(), Qt::KeepAspectRatio) : this->size();
    else if (proportional_ && (size.width() > width() || size.height() > height()))
        size = size.scaled(this->size(), Qt::KeepAspectRatio);
    QPoint at(0, 0);
    // For the 100 by 50 result in a 100 by 100 control this gives (0, 25). A picture larger than
    // the control gets a negative offset and loses the same amount on both sides.
    if (center_)
        at = QPoint((width() - size.width()) / 2, (height() - size.height()) / 2);
    p.drawPixmap(QRect(at, size), pixmap_);
}

QStringList Image::eventNames() const
{
    return {QStringLiteral("Click"), QStringLiteral("DblClick"), QStringLiteral("MouseMove")};
}

void Image::dump(QJsonObject &out) const
{
    Control::dump(out);
    // The key is written even without a picture, as a JSON null, so a reader of the dump can tell
    // an empty image from a control of another kind.
    if (picture_.isNull())
        out.insert(QStringLiteral("picture"), QJsonValue::Null);
    else
        out.insert(QStringLiteral("picture"),
                   QJsonObject{{QStringLiteral("source"), picture_.source},
                               {QStringLiteral("width"), picture_.image.width()},
                               {QStringLiteral("height"), picture_.image.height()}});
}

// ---- Label ----------------------------------------------------------------

Label::Label(QWidget *parent) : WidgetControl<QWidget>(parent) {}

void Label::SetCaption(const QString &caption)
{
    caption_ = caption;
    refit();
    update();
}

void Label::refit()
{
    // With autoSize_ off, the size given by the layout stands and a longer caption is cut at the
    // edge.
    if (autoSize_)
        resize(textSize(font(), caption_));
}

bool Label::applyProperty(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("caption"))
        caption_ = value.toString();
    else if (key == QLatin1String("color")) {
        // Naming a colour also makes the label opaque. Order counts here: a "transparent" applied
        // later overrides this, one applied earlier is lost.
        color_ = parseColor(value);
        transparent_ = false;
    } else if (key == QLatin1String("transparent"))
        transparent_ = value.toBool();
    else if (key == QLatin1String("autoSize"))
        autoSize_ = value.toBool();
    else if (key == QLatin1String("alignment")) {
        // Anything other than "center" or "right", a value that is not a string included, means
        // left.
        const QString a = value.toString();
        alignment_ = a == QLatin1String("center") ? Qt::AlignHCenter
                   : a == QLatin1String("right")  ? Qt::AlignRight
                                                  : Qt::AlignLeft;
    } else if (!Control::applyProperty(key, value))
        return false;
    // Runs after the base's settings too, because a new font changes the text's size. While
    // autoSize_ is on, it also undoes a "width" or "height" that was just applied.
    refit();
    return true;
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!transparent_ && color_.isValid())
        p.fillRect(rect(), color_);
    p.setFont(font());
    if (isEnabled()) {
        p.setPen(textColor(this));
        drawLines(p, rect(), alignment_, caption_);
    } else {  // greyed: an etched caption
        // The white copy, one pixel down and to the right, must be drawn first; the grey text then
        // covers it except for the lit edge that gives the etched look.
        p.setPen(QColor(255, 255, 255));
        drawLines(p, rect().translated(1, 1), alignment_, caption_);
        p.setPen(QColor(128, 128, 128));
        drawLines(p, rect(), alignment_, caption_);
    }
}

QStringList Label::eventNames() const
{
    return {QStringLiteral("Click"), QStringLiteral("DblClick"), QStringLiteral("MouseMove")};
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
}

void XPLabel::refit()
{
    // The size always follows the text, with room added for the shadow: a text of 80 by 13 with an
    // offset of 1 makes the control 81 by 14. A width or height from the layout does not last.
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
        offset_ = value.toInt();
    else if (!Control::applyProperty(key, value))
        return false;
    refit();
    return true;
}

void XPLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    // Takes the shadow's room off again, so in an 81 by 14 control with offset 1 both copies get
    // an 80 by 13 area, the shadow's starting at (1, 1). The shadow is drawn first so that the
    // foreground lies on top.
    const QRect area = rect().adjusted(0, 0, -offset_, -offset_);
    p.setPen(background_);
    drawLines(p, area.translated(offset_, offset_), Qt::AlignLeft, caption_);
    p.setPen(foreground_);
    drawLines(p, area, Qt::AlignLeft, caption_);
}

QStringList XPLabel::eventNames() const
{
    // With no "DblClick" here, wireEvent() refuses a layout's "onDblClick" for this control.
    return {QStringLiteral("Click"), QStringLiteral("MouseMove")};
}

void XPLabel::dump(QJsonObject &out) const
{
    Control::dump(out);
    out.insert(QStringLiteral("caption"), caption_);
}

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
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in from the edge, a one-pixel pen runs along pixel centres; on the edge itself
    // antialiasing would smear the outline over two pixels.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool hot = underMouse() && isEnabled();
    // The pressed look needs the pointer over an enabled button as well as pressed_, so dragging
    // off lifts the button again.
    const bool down = pressed_ && hot;
    QLinearGradient face(0, 0, 0, height());
    if (!isEnabled()) {
        face.setColorAt(0, QColor(245, 244, 234));
        face.setColorAt(1, QColor(245, 244, 234));
    } else if (down) {
        face.setColorAt(0, QColor(209, 204, 193));
        face.setColorAt(1, QColor(242, 241, 238));
    } else {
        face.setColorAt(0, QColor(255, 255, 255));
        // The face stays light for most of its height and darkens near the bottom: on a button 25
        // px high, the last 4 px or so.
        face.setColorAt(0.85, QColor(236, 235, 230));
        face.setColorAt(1, QColor(214, 208, 197));
    }
    QPainterPath outline;
    outline.addRoundedRect(box, 3, 3);
    p.fillPath(outline, face);
    // The rim lies just inside the outline. The box starts at 0.5 and the rim's path at 2, so its
    // 2 px pen covers 1 to 3 while the outline covers 0 to 1.
    if (hot && !down) {  // the warm hot-tracking rim
        p.setPen(QPen(QColor(248, 179, 48), 2));
        p.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
    }
    p.setPen(QPen(isEnabled() ? QColor(0, 60, 116) : QColor(201, 199, 186), 1));
    p.drawPath(outline);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(font());
    p.setPen(isEnabled() ? textColor(this) : QColor(161, 161, 146));
    // The caption moves one pixel down and right with the press.
    p.drawText(rect().translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter | Qt::TextSingleLine, caption_);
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
    update();
}

bool SpeedButton::applyProperty(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("caption"))
        caption_ = value.toString();
    else if (key == QLatin1String("flat"))
        flat_ = value.toBool();
    else if (key == QLatin1String("glyph")) {
        // The glyph as loaded and the pixmap made from it for painting have to change together.
        glyph_ = loadPicture(value.toString());
        glyphPixmap_ = seeThrough(glyph_.image);
    } else
        return Control::applyProperty(key, value);
    return true;
}

void SpeedButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool hot = underMouse() && isEnabled();
    const bool down = pressed_ && hot;
    // A flat button has no face or border until the pointer is over it; the other kind is drawn as
    // a full button at all times.
    if (!flat_) {
        p.fillRect(rect(), buttonFace());
        qDrawWinButton(&p, rect(), palette(), down);
    } else if (hot) {
        qDrawShadePanel(&p, rect(), palette(), down, 1);
    }
    p.setFont(font());
    const QFontMetrics fm(font());
    // The gap exists only between a glyph and a caption, so either one alone is centred exactly.
    // In a button 100 px wide, a 16 px glyph and a 40 px caption make 60 px of content: the glyph
    // starts at 20 and the caption at 40, or at 21 and 41 while pressed.
    const int spacing = glyphPixmap_.isNull() || caption_.isEmpty() ? 0 : 4;
    const int textWidth = fm.horizontalAdvance(caption_);
    const int contentWidth = glyphPixmap_.width() + spacing + textWidth;
    int x = (width() - contentWidth) / 2 + (down ? 1 : 0);
    const int shift = down ? 1 : 0;
    if (!glyphPixmap_.isNull()) {
        const int gy = (height() - glyphPixmap_.height()) / 2 + shift;
        if (isEnabled())
            p.drawPixmap(x, gy, glyphPixmap_);
        else {
            // Only the glyph is faded. Full opacity has to return before the caption, which has
            // its own greyed look.
            p.setOpacity(0.4);
            p.drawPixmap(x, gy, glyphPixmap_);
            p.setOpacity(1);
        }
        x += glyphPixmap_.width() + spacing;
    }
    // Starting at shift with the button's full height moves the vertically centred caption down
    // along with the glyph.
    const QRect textRect(x, shift, textWidth + 1, height());
    if (isEnabled()) {
        p.setPen(textColor(this));
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
    } else {  // greyed: an etched caption
        p.setPen(QColor(255, 255, 255));
        p.drawText(textRect.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
        p.setPen(QColor(128, 128, 128));
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
    }
}

QStringList SpeedButton::eventNames() const
{
    return {QStringLiteral("Click"), QStringLiteral("DblClick"), QStringLiteral("MouseMove")};
}

void SpeedButton::dump(QJsonObject &out) const
{
    Control::dump(out);
    out.insert(QStringLiteral("caption"), caption_);
}

// ---- Edit -----------------------------------------------------------------

Edit::Edit(QWidget *parent) : WidgetControl<QLineEdit>(parent)
{
    setFrame(true);
    // Keeps Qt's standard editing menu from opening on a right click.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void Edit::mouseClick(QPoint local)
{
    // The field takes the focus, and the screen is told, before the handler runs, so the handler
    // already finds this field current.
    setFocus(Qt::MouseFocusReason);
    if (owner())
        owner()->setFocusControl(this);
    Control::mouseClick(local);
}

void Edit::keyPress(int key, const QString &text)
{
    // The made-up event goes straight to keyPressEvent(), so it meets the same gate and length
    // limit as a real key, whether or not the field has the focus.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    keyPressEvent(&press);
}

void Edit::keyPressEvent(QKeyEvent *event)
{
    if (!screenTakesInput(this)) {
        // Accepted so that the blocked key is not offered to the parent widget.
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Selected text is left out of the count because the typed key replaces it. With a limit of 10
    // and 10 characters in the field, one more makes 11 and is refused; with 3 of them selected it
    // makes 8 and passes. Keys without a printable character, such as Backspace, go through, and a
    // limit of 0 means none.
    if (typingLimit_ > 0 && !typed.isEmpty() && typed.at(0).isPrint()
        && text().size() - selectedText().size() + typed.size() > typingLimit_) {
        event->accept();  // the field is full: the key adds nothing
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool Edit::applyProperty(const QString &key, const QJsonValue &value)
{
    // "maxLength" limits typing only. It is not passed to QLineEdit, whose own limit would also
    // cut a longer text set here.
    if (key == QLatin1String("text"))
        setText(value.toString());
    else if (key == QLatin1String("maxLength"))
        typingLimit_ = value.toInt();
    else if (key == QLatin1String("color")) {
        // Base is the role Qt fills the field's background with.
        QPalette p = palette();
        p.setColor(QPalette::Base, parseColor(value));
        setPalette(p);
    } else
        return Control::applyProperty(key, value);
    return true;
}

QStringList Edit::eventNames() const { return {QStringLiteral("Click"), QStringLiteral("Change")}; }

void Edit::dump(QJsonObject &out) const
{
    Control::dump(out);
    out.insert(QStringLiteral("text"), text());
    out.insert(QStringLiteral("maxLength"), typingLimit_);
}

// ---- ProgressBar ----------------------------------------------------------

ProgressBar::ProgressBar(QWidget *parent) : WidgetControl<QWidget>(parent) {}

void ProgressBar::SetPosition(int position)
{
    // A position outside the range is moved to the nearer end: with 0 to 100, 130 becomes 100.
    position_ = qBound(min_, position, max_);
    update();
}

bool ProgressBar::applyProperty(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("min"))
        min_ = value.toInt();
    else if (key == QLatin1String("max"))
        max_ = value.toInt();
    else if (key == QLatin1String("position"))
        position_ = value.toInt();
    else
        return Control::applyProperty(key, value);
    // The qMax() covers a range that is half loaded: a min_ of 150 while max_ is still 100 gives
    // 150 for both ends, where qBound() needs them in order. A position applied before its range
    // is cut to the old one, so the range has to come first.
    position_ = qBound(min_, position_, qMax(min_, max_));
    return true;
}

void ProgressBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 255, 255));
    qDrawShadePanel(&p, rect(), palette(), true, 1);
    const QRect inner = rect().adjusted(2, 2, -2, -2);
    // An empty range would make the division below divide by zero.
    if (max_ <= min_ || inner.width() <= 0)
        return;
    // The product is taken in 64 bits, since a wide bar with a large range could overflow an int.
    // Position 45 of 0 to 100 on an inner area of 100 by 12 fills 45 px: blocks of 8 px start
    // every 10 px, and the fifth, at 40, is cut to 5.
    const int filled = int(qint64(inner.width()) * (position_ - min_) / (max_ - min_));
    const int block = qMax(4, inner.height() * 2 / 3), gap = 2;
    QLinearGradient green(0, inner.top(), 0, inner.bottom());
    green.setColorAt(0, QColor(172, 237, 164));
    green.setColorAt(0.5, QColor(40, 200, 40));
    green.setColorAt(1, QColor(110, 224, 102));
    for (int x = 0; x < filled; x += block + gap)
        p.fillRect(QRect(inner.left() + x, inner.top(), qMin(block, filled - x), inner.height()), green);
}

void ProgressBar::dump(QJsonObject &out) const
{
    Control::dump(out);
    out.insert(QStringLiteral("position"), position_);
    out.insert(QStringLiteral("min"), min_);
    out.insert(QStringLiteral("max"), max_);
}

// ---- Panel ----------------------------------------------------------------

Panel::Panel(QWidget *parent) : WidgetControl<QWidget>(parent), color_(buttonFace()) {}

Panel::Bevel Panel::parseBevel(const QJsonValue &value)
{
    const QString v = value.toString();
    if (v == QLatin1String("raised"))
        return Raised;
    if (v == QLatin1String("lowered"))
        return Lowered;
    if (v == QLatin1String("none"))
        return None;
    // A misspelt bevel stops with an error instead of being drawn as something else. A value that
    // is not a string reads as empty and ends here too.
    throw Error(QStringLiteral("Unknown bevel \"%1\" in a layout").arg(v));
}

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
    // The outer bevel comes first and the inner one is drawn a pixel further in. A bevel of None
    // takes no room, so an inner one on its own sits at the very edge.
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

// ---- ListBox --------------------------------------------------------------

ListBox::ListBox(QWidget *parent) : WidgetControl<QListWidget>(parent)
{
    setFrameShape(QFrame::NoFrame);
    // An entry wider than the list is simply cut: there is no sideways scrolling, no ellipsis and
    // no wrapping.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    // Lets Qt measure one entry and use its size for the rest, which holds as long as they share
    // one itemHeight_.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::NoContextMenu);
    // The viewport is what receives the mouse in a Qt list. Without tracking on it, moves would
    // arrive only while a button is held.
    viewport()->setMouseTracking(true);
}

void ListBox::AddItem(const QString &text)
{
    auto *item = new QListWidgetItem(text);
    // Only the height matters, as the list does not scroll sideways. It is read when the entry is
    // added, so "itemHeight" has to be applied before "items".
    item->setSizeHint(QSize(1, itemHeight_));
    addItem(item);
}

QStringList ListBox::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << item(i)->text();
    return items;
}

void ListBox::mouseClick(QPoint local)
{
    // The point is the list's own: the entry under it becomes the selection.
    if (QListWidgetItem *entry = itemAt(viewport()->mapFrom(this, local)))
        setCurrentItem(entry);
    // Called after the selection so that the handler finds the clicked entry current. A click on
    // the blank part below the entries still fires, but selects nothing here.
    Control::mouseClick(local);
}

bool ListBox::aimAtEntry(const QString &text, QPoint *local)
{
    // The whole text must match, and among equal entries the first is taken. On failure the
    // caller's point is left untouched.
    const QList<QListWidgetItem *> found = findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    // Scrolling has to come first, because the entry's rectangle depends on the scroll position.
    // The centre is then turned into the list's own coordinates, the ones mouseClick() expects.
    scrollToItem(found.first());
    *local = viewport()->mapTo(this, visualItemRect(found.first()).center());
    return true;
}

bool ListBox::applyProperty(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("color")) {
        QPalette p = palette();
        p.setColor(QPalette::Base, parseColor(value));
        setPalette(p);
    } else if (key == QLatin1String("itemHeight"))
        itemHeight_ = value.toInt();
    else if (key == QLatin1String("items")) {
        // Entries are added to those already there; nothing is cleared first.
        for (const QJsonValue &item : value.toArray())
            AddItem(item.toString());
    } else
        return Control::applyProperty(key, value);
    return true;
}

QStringList ListBox::eventNames() const
{
    return {QStringLiteral("Click"), QStringLiteral("DblClick"), QStringLiteral("MouseMove")};
}

void ListBox::dump(QJsonObject &out) const
{
    Control::dump(out);
    out.insert(QStringLiteral("items"), QJsonArray::fromStringList(Items()));
    // This is -1 when no entry is current.
    out.insert(QStringLiteral("itemIndex"), currentRow());
    // Lay the items out now (the list does it lazily) to see whether they overflow.
    auto *self = const_cast<ListBox *>(this);
    self->executeDelayedItemsLayout();
    // Works out the scroll bar's range from the finished layout, so it must follow the line above.
    // A maximum over 0 means that some entries do not fit.
    self->updateGeometries();
    out.insert(QStringLiteral("scrollBar"), verticalScrollBar()->maximum() > 0);
}

// ---- FileListBox ----------------------------------------------------------

void FileListBox::SetDirectory(const QString &path)
{
    const QFileInfo folder(resolvePath(path));
    // A path that is not an existing folder falls back to the program's current directory, so the
    // list still has a folder to show.
    directory_ = folder.isDir() ? folder.absoluteFilePath() : QDir::currentPath();
    refresh();
}

void FileListBox::refresh()
{
    // Clearing also drops the selection, so FileName() is empty until an entry becomes current
    // again.
    clear();
    QDir folder(directory_);
    // Hidden files are listed, subfolders are not, and an empty mask lets every file through. Qt's
    // sorting is off because the names are sorted next.
    QStringList names = folder.entryList(mask_, QDir::Files | QDir::Hidden, QDir::NoSort);
    // Ignoring case puts "apple" before "Zoo", which a plain comparison would reverse. Names that
    // differ only in case count as equal and may come in either order.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    for (const QString &name : names)
        AddItem(name);
}

QString FileListBox::FileName() const
{
    if (currentRow() < 0)
        return QString();
    return QDir(directory_).filePath(item(currentRow())->text());
}

bool FileListBox::applyProperty(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("mask")) {
        // "*.txt;*.log" becomes two patterns, and empty parts are dropped. The mask is only stored
        // here; the list follows at the next refresh() or SetDirectory().
        mask_ = value.toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
        return true;
    }
    return ListBox::applyProperty(key, value);
}

void FileListBox::dump(QJsonObject &out) const
{
    ListBox::dump(out);
    out.insert(QStringLiteral("directory"), directory_);
    out.insert(QStringLiteral("fileName"), FileName());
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
        borderWidth_ = value.toInt();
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
    // A pen is centred on its path, so the box is moved in by half the border to keep all of it
    // inside the control. A border of 2 gives an inset of 1 and corners of radius 4; a border of 0
    // gives no line and square corners.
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

// ---- RadioButton ----------------------------------------------------------

RadioButton::RadioButton(QWidget *parent) : WidgetControl<QWidget>(parent) {}

void RadioButton::SetChecked(bool checked)
{
    checked_ = checked;
    // Buttons under the same parent form a group, and checking one clears the others; those in
    // another panel are not touched. Unchecking a button picks no replacement, so a group can have
    // none checked.
    if (checked && parentWidget()) {
        for (QObject *child : parentWidget()->children())
            if (auto *sibling = dynamic_cast<RadioButton *>(child); sibling && sibling != this && sibling->checked_) {
                // Set directly, not through SetChecked(): the sibling only has to lose its mark
                // and be repainted, and no event fires for it.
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
    // Checked before the handler runs, so the handler sees the new choice. A click on a button
    // that is already checked fires again.
    SetChecked(true);
    Control::mouseClick(local);
}

bool RadioButton::applyProperty(const QString &key, const QJsonValue &value)
{
    // Because "checked" goes through SetChecked(), the last one applied wins when a layout marks
    // two buttons of a group.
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
    if (color_.isValid())
        p.fillRect(rect(), color_);
    // The classic mark: a 12 px circle, shadowed above left and lit below right,
    // white inside (the face colour when disabled), a dot when checked.
    const int size = 12;
    // The circle is centred vertically, with whole-number division: a height of 17 puts its top at
    // 2.5. A path 11 px across drawn with a 1 px pen covers 12 px.
    const QRectF mark(0.5, (height() - size) / 2 + 0.5, size - 1, size - 1);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? QColor(255, 255, 255) : buttonFace());
    p.drawEllipse(mark);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From 45
    // over 180 degrees is the upper left half, from 225 the lower right; the second pair repeats
    // this one pixel further in.
    p.drawArc(mark, 45 * 16, 180 * 16);
    p.setPen(QPen(QColor(255, 255, 255), 1));
    p.drawArc(mark, 225 * 16, 180 * 16);
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.drawArc(mark.adjusted(1, 1, -1, -1), 45 * 16, 180 * 16);
    p.setPen(QPen(QColor(212, 208, 200), 1));
    p.drawArc(mark.adjusted(1, 1, -1, -1), 225 * 16, 180 * 16);
    if (checked_) {
        p.setPen(Qt::NoPen);
        p.setBrush(isEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128));
        p.drawEllipse(mark.center(), 2, 2);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(font());
    const QFontMetrics fm(font());
    // The caption starts at 17, which is the mark's 12 px and a gap of 5, and gets the width that
    // is left.
    const QRect text(size + 5, (height() - fm.height()) / 2, width() - size - 5, fm.height());
    if (isEnabled()) {
        p.setPen(textColor(this));
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
    } else {  // greyed: an etched caption
        p.setPen(QColor(255, 255, 255));
        p.drawText(text.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
        p.setPen(QColor(128, 128, 128));
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
    }
}

void RadioButton::dump(QJsonObject &out) const
{
    Control::dump(out);
    out.insert(QStringLiteral("caption"), caption_);
    out.insert(QStringLiteral("checked"), checked_);
}

// ---- Timer ----------------------------------------------------------------

Timer::~Timer() { disarm(); }

void Timer::SetEnabled(bool enabled)
{
    // Enabling a timer that is already enabled does not restart its period.
    if (enabled == Enabled())
        return;
    Control::SetEnabled(enabled);
    disarm();
    if (enabled)
        arm();
}

void Timer::SetInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    // A new interval drops the running period and starts a full one from now. Disarming before
    // arming also keeps a second call from being left on the clock.
    disarm();
    if (Enabled())
        arm();
}

void Timer::arm()
{
    // An interval of 0 or less means the timer does not run. The callback holds a bare this, so
    // the destructor has to disarm before the object goes; pending_ is the handle for that, with 0
    // for none.
    if (interval_ > 0 && !Application::ended())
        pending_ = Application::clock().schedule(interval_, [this] { tick(); });
}

void Timer::disarm()
{
    if (pending_)
        Application::clock().cancel(pending_);
    pending_ = 0;
}

void Timer::tick()
{
    // The scheduled call has just been used up. Forgetting its handle first keeps a later disarm()
    // from cancelling something that no longer exists.
    pending_ = 0;
    if (!Enabled())
        return;
    arm();  // the next period starts now; the handler may change it
    // Comes last, with the next period already in pending_, so a handler that disables the timer
    // or changes its interval cancels that period through disarm().
    fire("Timer");
}

bool Timer::applyProperty(const QString &key, const QJsonValue &value)
{
    // Only stored, unlike in SetInterval(): a period already running ends as scheduled, and the
    // new length counts from the next arm().
    if (key == QLatin1String("interval"))
        interval_ = value.toInt();
    else if (key == QLatin1String("enabled"))
        SetEnabled(value.toBool());
    else
        return Control::applyProperty(key, value);
    return true;
}

void Timer::dump(QJsonObject &out) const
{
    Control::dump(out);
    out.insert(QStringLiteral("interval"), interval_);
}

}  // namespace kit
