// Helpers the controls share: text laid out line by line (never as markup)
// and the rule for when a control takes input.
#pragma once
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;
class QWidget;

namespace kit {

class Control;

QColor textColor(const QWidget *w);
// A line break is LF CR (as the game's texts write it), CR LF, LF or CR.
QStringList textLines(const QString &text);
// The size of a text laid out line by line; an empty text keeps a blank's size.
QSize textSize(const QFont &font, const QString &text);
void drawLines(QPainter &p, const QRect &area, Qt::Alignment align, const QString &text);
// Draws a caption with `draw(shift)` in the control's text colour, or greyed
// when the control is disabled: plain grey for a light caption (it lies on a
// dark ground), etched (white shifted down-right, dark grey on top) for a dark one.
void drawCaption(QPainter &p, const QWidget *w, const std::function<void(int shift)> &draw);
// The line to draw a one-line caption in (with Qt::AlignTop) so that it sits
// in the middle of `box`: centred on its line as usual, or on its visible ink
// when the line is taller than the box, so a big glyph is not cut at one edge.
QRect captionBox(const QFontMetrics &fm, const QString &text, const QRect &box);
// The face of the game's push buttons: a plate of riveted metal with a dark
// rim. Dark rust under a light caption, pale worn steel under a dark one, white
// enamel under a mid-tone one (teal, green, red), so the caption colour a layout
// asks for always reads.
enum class MetalFace { Rust, Steel, Enamel };
MetalFace metalFaceFor(const QColor &caption);
// The caption's colour on a disabled face of that kind.
QColor greyedInk(MetalFace face);
void drawMetalFace(QPainter &p, const QRect &r, const QColor &caption, bool down, bool enabled);
// The lime rim of a push button under the mouse.
void drawHotRim(QPainter &p, const QRect &r);
// Input reaches a control only while its screen takes input and no box is open.
bool screenTakesInput(const Control *control);

}  // namespace kit
