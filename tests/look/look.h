// Reading a screen as the player sees it: where a control's text lies on the
// snapshot, in what colour, and on how light or dark a ground.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

namespace look {

// The caption a control shows, or an empty text for kinds that show none.
QString captionOf(const kit::Control *control);

// True when the control and every control it lies in are shown on its screen.
bool shownOnScreen(const kit::Control *control);

// What one control's text puts on its screen, found by drawing the screen
// with the text and without it.
struct TextOnScreen {
    bool found = false;    // false: the text changes no pixel (covered, or off the screen)
    QRect ink;             // the pixels that changed, in device pixels
    QRect inkLogical;      // the same in the screen's own coordinates
    QColor text;           // the colour most of those pixels take: the text's own
    double ground = 0;     // median relative luminance of the ground under the ink
    double ratio = 1;      // contrast of the text against that ground, 1 to 21
    int changed = 0;       // how many pixels changed
};
TextOnScreen readText(kit::Form *form, kit::Control *control);

// How many device pixels the caption's glyphs cover (at least half) when
// drawn alone in the control's font on a screen of the given pixel ratio.
int glyphArea(const kit::Control *control, const QString &caption, qreal ratio);

// The WCAG relative luminance of a colour, 0 (black) to 1 (white).
double luminance(const QColor &colour);
double contrast(double a, double b);

// The least contrast a text needs: 4.5:1, or 3:1 for text of 24 px and more
// and for disabled controls.
double contrastNeeded(const kit::Control *control);

// "screen.control" for messages.
QString nameOf(const kit::Control *control);

}  // namespace look
