// Everything fits where it is put: no text is cut by its control or its
// screen, or hidden under another control; no picture of a person or a thing
// is cut by the screen's edge; a dialogue's options stay on the footer's
// display and clear of each other, and its NPC line inside its panel, whatever
// name the player gave.
#include "dialogues/dialogue_screen.h"
#include "kit/headless.h"
#include "look.h"
#include "screen_look.h"
#include "state/game_state.h"
#include "views.h"

#include <QFontMetrics>
#include <QMetaObject>

namespace {

// The widest a line of the caption draws, and how tall one line's ink is.
QSize inkOfCaption(const kit::Control *control, const QString &caption)
{
    const QFontMetrics fm(control->widget()->font());
    QSize ink;
    const QStringList lines = caption.split(QRegularExpression(QStringLiteral("\n\r|\r\n|\n|\r")));
    for (const QString &line : lines) {
        const QRect tight = fm.tightBoundingRect(line);
        ink.setWidth(std::max(ink.width(), tight.width()));
        ink.setHeight(lines.size() == 1 ? tight.height() : 0);
    }
    return ink;
}

// Pictures the screen's own make-up lets run past its edge: James stands
// behind the office's lower edge, cut at the waist.
bool cutOnPurpose(const kit::Control *image, const QString &edge)
{
    return look::nameOf(image) == QLatin1String("ageni.Image3") && edge == QLatin1String("bottom");
}

}  // namespace

class Fit : public ScreenLook {};

// A text whose ink is narrower or shorter than its glyphs is cut: by its own
// control, by the screen's edge, or by a control lying over it.
TEST_P(Fit, NoTextIsCutOrCovered)
{
    kit::Form *form = showView();
    const QRect screen(0, 0, form->widget()->width(), form->widget()->height());
    QStringList cut;
    for (kit::Control *control : form->controls()) {
        const QString caption = look::captionOf(control);
        if (caption.trimmed().isEmpty() || !look::shownOnScreen(control))
            continue;
        const QString name = look::nameOf(control) + QStringLiteral(" \"") + caption.left(40) + u'"';
        const look::TextOnScreen text = look::readText(form, control);
        if (!text.found) {
            cut << name + QStringLiteral(": shows nowhere");
            continue;
        }
        const int glyphs = look::glyphArea(control, caption, form->widget()->devicePixelRatioF());
        if (text.changed < 0.85 * glyphs)
            cut << name + QStringLiteral(": partly covered (%1 of its %2 pixels show)").arg(text.changed).arg(glyphs);
        const QSize extent = inkOfCaption(control, caption);
        if (text.inkLogical.width() + 2 < extent.width() || text.inkLogical.height() + 2 < extent.height())
            cut << name + QStringLiteral(": %1x%2 of its %3x%4 show")
                              .arg(text.inkLogical.width()).arg(text.inkLogical.height())
                              .arg(extent.width()).arg(extent.height());
        const QRect placed(control->widget()->mapTo(form->widget(), QPoint(0, 0)), control->widget()->size());
        if (dynamic_cast<kit::Label *>(control) && !screen.contains(placed))
            cut << name + QStringLiteral(": runs past the screen's edge");
    }
    EXPECT_TRUE(cut.isEmpty()) << "texts cut" << qPrintable(atRatio()) << ":\n" << qPrintable(cut.join(u'\n'));
}

// A sprite may lie partly off the screen only with nothing but its
// see-through margin there.
TEST_P(Fit, NoPictureIsCutByTheScreensEdge)
{
    kit::Form *form = showView();
    const QSize screen = form->widget()->size();
    QStringList cut;
    for (kit::Control *control : form->controls()) {
        auto *image = dynamic_cast<kit::Image *>(control);
        if (!image || !look::shownOnScreen(image) || !image->picture().source.endsWith(QLatin1String(".bmp")))
            continue;
        const QImage &art = image->picture().image;
        if (art.isNull())
            continue;
        const QRgb seeThrough = art.pixel(0, art.height() - 1);
        int left = 0, right = 0, top = 0, bottom = 0;
        for (int y = 0; y < art.height(); ++y)
            for (int x = 0; x < art.width(); ++x) {
                if (art.pixel(x, y) == seeThrough)
                    continue;
                const int sx = image->Left() + x, sy = image->Top() + y;
                left += sx < 0, right += sx >= screen.width(), top += sy < 0, bottom += sy >= screen.height();
            }
        const std::pair<const char *, int> edges[] = {{"left", left}, {"right", right}, {"top", top}, {"bottom", bottom}};
        for (const auto &[edge, pixels] : edges)
            if (pixels > 0 && !cutOnPurpose(image, QLatin1String(edge)))
                cut << QStringLiteral("%1 (%2): %3 pixels past the %4 edge")
                           .arg(look::nameOf(image), image->picture().source).arg(pixels).arg(QLatin1String(edge));
    }
    EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(u'\n'));
}

LOOK_AT_EVERY_VIEW(Fit);

// ---- Dialogue lines with every kind of name --------------------------------

namespace {

// The footer's display glass ends at x = 506 (dialogue_footer.jpeg.svg); an
// option keeps a few pixels of glass after its last letter.
constexpr int kDisplayRight = 500;

// The player's options: the labels on the footer's display.
QList<kit::Label *> optionsOf(DialogueScreen *form)
{
    QList<kit::Label *> options;
    for (kit::Control *control : form->controls())
        if (auto *label = dynamic_cast<kit::Label *>(control); label && label->Left() == 40 && label != form->Label3)
            options << label;
    return options;
}

QRect placedOn(const kit::Control *control, DialogueScreen *form)
{
    return {control->widget()->mapTo(form->widget(), QPoint(0, 0)), control->widget()->size()};
}

void collectWhatDoesNotFit(const char *talk, DialogueScreen *form, QStringList &faults)
{
    const QString where = QString::fromLatin1(talk) + u' ' + form->instanceName() + u'.';
    QList<kit::Label *> options = optionsOf(form);
    options.removeIf([](kit::Label *l) { return !look::shownOnScreen(l) || l->Caption().trimmed().isEmpty(); });
    std::sort(options.begin(), options.end(), [](auto *a, auto *b) { return a->Top() < b->Top(); });
    const int lineHeight = QFontMetrics(form->Label1->widget()->font()).height();
    for (int i = 0; i < options.size(); ++i) {
        kit::Label *option = options[i];
        const QRect placed = placedOn(option, form);
        if (placed.right() > kDisplayRight)
            faults << where + option->Name() + QStringLiteral(" runs to x=%1: ").arg(placed.right()) + option->Caption();
        if (i + 1 < options.size()) {
            // Below an option at least the gap a one-line option leaves (up to 4 px).
            const int next = options[i + 1]->Top();
            const int gap = next - (placed.bottom() + 1);
            if (gap < std::min(4, next - option->Top() - lineHeight))
                faults << where + option->Name() + QStringLiteral(" runs into ") + options[i + 1]->Name() + QStringLiteral(": ") +
                              option->Caption();
        }
        for (kit::Control *other : form->controls())
            if (other != option && !dynamic_cast<kit::Image *>(other) && !dynamic_cast<kit::Label *>(other) &&
                look::shownOnScreen(other) && placedOn(other, form).intersects(placed))
                faults << where + option->Name() + QStringLiteral(" lies under ") + other->Name() + QStringLiteral(": ") +
                              option->Caption();
    }
    const QRect panel = placedOn(form->XPPanel1, form).adjusted(6, 6, -6, -6);  // inside its border
    if (!panel.contains(placedOn(form->Label3, form)))
        faults << where + QStringLiteral("Label3 runs out of its panel: ") + form->Label3->Caption();
}

}  // namespace

class DialogueFit : public GameTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(DialogueFit, EveryLineStaysOnItsDisplay)
{
    look::setPlayerName(look::playerNames()[GetParam()]);
    QStringList faults;
    for (const look::Talk &talk : look::talks())
        for (int stage = 0; stage <= 3; ++stage)
            for (bool later : {false, true}) {
                look::setTheStory(stage, later);
                DialogueScreen *form = talk.open();
                collectWhatDoesNotFit(talk.name, form, faults);
                // Each answer, from the same opening.
                QStringList handlers;
                for (kit::Label *option : optionsOf(form))
                    if (option->Enabled() && look::shownOnScreen(option))
                        handlers << option->Name() + QStringLiteral("Click");
                handlers << QStringLiteral("SpeedButton1Click");
                for (const QString &handler : handlers) {
                    if (form->widget()->metaObject()->indexOfSlot(qPrintable(handler + QStringLiteral("()"))) < 0)
                        continue;
                    look::setTheStory(stage, later);
                    talk.open();
                    QMetaObject::invokeMethod(form->widget(), qPrintable(handler));
                    collectWhatDoesNotFit(talk.name, form, faults);
                }
            }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << "with the name \"" << qPrintable(look::playerNames()[GetParam()]) << "\":\n"
                                  << qPrintable(faults.join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Names, DialogueFit, ::testing::Range(size_t(0), look::playerNames().size()),
                         [](const auto &info) {
                             return info.param + 1 == look::playerNames().size() ? std::string("untouched_field")
                                                                                 : "six_wide_letters_" + std::to_string(info.param + 1);
                         });
