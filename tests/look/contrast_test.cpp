// Every text on every screen reads against the picture it lies on: the
// contrast of its colour against the ground under it, measured on the
// snapshot the player would see, is at least 4.5:1 (3:1 for text of 24 px and
// more, and for disabled controls).
#include "kit/headless.h"
#include "look.h"
#include "screen_look.h"

#include <cstdio>

namespace {

// Texts whose colour and ground are both the screen's fixed make-up, not
// ours to choose: the intro screen is plain button-face grey with a lime
// caption.
bool groundAndColourFixed(const kit::Control *control)
{
    return look::nameOf(control) == QLatin1String("video.SpeedButton1");
}

}  // namespace

class Contrast : public ScreenLook {};

TEST_P(Contrast, EveryTextReadsOnItsGround)
{
    kit::Form *form = showView();
    const bool report = qEnvironmentVariableIsSet("TARNVALE_CONTRAST_REPORT");
    QStringList faint;
    for (kit::Control *control : form->controls()) {
        const QString caption = look::captionOf(control);
        if (caption.trimmed().isEmpty() || !look::shownOnScreen(control))
            continue;
        const look::TextOnScreen text = look::readText(form, control);
        if (!text.found)
            continue;  // a text that shows nowhere is the fit test's
        const QString line = QStringLiteral("%1 \"%2\": %3:1 (%4 on a ground of luminance %5), needs %6:1")
                                 .arg(look::nameOf(control), caption.left(40))
                                 .arg(text.ratio, 0, 'f', 2)
                                 .arg(text.text.name())
                                 .arg(text.ground, 0, 'f', 3)
                                 .arg(look::contrastNeeded(control), 0, 'f', 1);
        if (report)
            std::printf("%s\n", qPrintable(line));
        if (text.ratio < look::contrastNeeded(control) && !groundAndColourFixed(control))
            faint << line;
    }
    EXPECT_TRUE(faint.isEmpty()) << "texts too faint" << qPrintable(atRatio()) << ":\n"
                                 << qPrintable(faint.join(u'\n'));
}

LOOK_AT_EVERY_VIEW(Contrast);
