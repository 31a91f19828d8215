// Numbers in layouts are range-checked at loading: an extreme value fails with
// the file, the control and the setting named, instead of overflowing later
// when the control is sized or drawn.
#include "kit/layout.h"
#include "kit_fixture.h"
#include "test_forms.h"

#include <QTemporaryDir>

struct BadNumber {
    const char *what;
    // Spliced into an object that is already open, so it has no outer braces and no trailing
    // comma.
    const char *layout;  // the controls, or the screen settings after "class"
    // Only a part of the message; starting it with a dot and the control's name ties the error to
    // that control.
    const char *expected;
};

class LayoutNumbers : public KitTest, public ::testing::WithParamInterface<BadNumber> {};

TEST_P(LayoutNumbers, AnOutOfRangeNumberFailsNamingFileControlAndSetting)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Numbers.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(R"({"version": 1, "class": "TBadForm", )") + GetParam().layout + "}");
    // Without closing, the text could still sit in the write buffer and the loader would find an
    // empty file.
    file.close();

    TBadForm form(QStringLiteral("Numbers"));
    try {
        kit::LayoutLoader::load(&form, path);
        FAIL() << "accepted: " << GetParam().layout;
    } catch (const kit::Error &e) {
        // The path differs in each run, so it is checked apart from the fixed text in the table.
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("Layout ") + path)) << e.what();
        EXPECT_TRUE(e.text().contains(QString::fromUtf8(GetParam().expected))) << e.what();
    }
}

// Puts one control on a screen of valid size, so the control's number is the only fault.
// Neighbouring string literals are joined by the compiler, so the argument must be a literal, not
// a variable.
#define CONTROL(json) R"("width": 100, "height": 100, "controls": [)" json "]"

// The cases cover different ways to be wrong: the ends of a 32-bit int (-2147483648 and
// 2147483647), 1e12 which does not fit in one, a fraction, a text, and values just under a lower
// limit, such as font size 0 where 1 is the least. Expectations that stop early, such as "from 0",
// leave the upper limit unchecked. The last case sets the screen's own width, so it cannot use
// CONTROL and its message names no control.
INSTANTIATE_TEST_SUITE_P(
    Extremes, LayoutNumbers,
    ::testing::Values(
        BadNumber{"bar_min_at_the_int_limit", CONTROL(R"({"kind": "ProgressBar", "name": "Bar", "min": -2147483648, "max": 100})"),
                  "Numbers.json.Bar: min must be a whole number from -1000000 to 1000000, not -2147483648"},
        BadNumber{"bar_max_at_the_int_limit", CONTROL(R"({"kind": "ProgressBar", "name": "Bar", "max": 2147483647})"),
                  ".Bar: max must be a whole number"},
        BadNumber{"label_offset_at_the_int_limit", CONTROL(R"({"kind": "XPLabel", "name": "Shadow", "caption": "x", "offset": 2147483647})"),
                  ".Shadow: offset must be a whole number from 0 to 100"},
        BadNumber{"left_beyond_int", CONTROL(R"({"kind": "Label", "name": "Far", "left": 1e12})"),
                  ".Far: left must be a whole number"},
        BadNumber{"negative_width", CONTROL(R"({"kind": "Panel", "name": "Thin", "width": -5})"),
                  ".Thin: width must be a whole number from 0"},
        BadNumber{"fractional_top", CONTROL(R"({"kind": "Label", "name": "Half", "top": 2.5})"),
                  ".Half: top must be a whole number"},
        BadNumber{"text_for_a_number", CONTROL(R"({"kind": "Label", "name": "Word", "height": "tall"})"),
                  ".Word: height must be a whole number"},
        BadNumber{"zero_font_size", CONTROL(R"({"kind": "Label", "name": "Tiny", "font": {"size": 0}})"),
                  ".Tiny: font size must be a whole number from 1"},
        BadNumber{"negative_interval", CONTROL(R"({"kind": "Timer", "name": "Clock", "interval": -1})"),
                  ".Clock: interval must be a whole number from 0"},
        BadNumber{"screen_width_at_the_int_limit", R"("width": 2147483647, "height": 100, "controls": [])",
                  "Numbers.json: width must be a whole number from 1 to 10000"}),
    [](const auto &info) { return std::string(info.param.what); });
