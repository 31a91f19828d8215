// Layout files share: a screen built on a template, a control on a shared
// one, fonts and colours named once in the styles. What the loader gets is
// the plain layout the template and the styles stand for.
#include "kit/application.h"
#include "kit/layout_file.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary folder, filled by SetUp with the shared files; it then writes a
// screen with write() and compares what read() returns with plain JSON.
class LayoutFiles : public ::testing::Test {
protected:
    void write(const QString &name, const QByteArray &json)
    {
        // QFile creates a file but not its folder, so opening a name such as shared/styles would
        // fail without this.
        QDir(dir.path()).mkpath(QStringLiteral("shared"));
        QFile file(kit::layoutPath(dir.path(), name));
        // A failed ASSERT returns from write() alone; the calling test still runs on, with the
        // failure recorded. The file is flushed and closed as it goes out of scope, before a test
        // reads it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }
    QJsonObject read(const QString &name) { return kit::readLayout(dir.path(), name); }
    // JSON that does not parse gives an empty object here, so a typing slip in an expected layout
    // shows up as a mismatch, not as a parse error.
    static QJsonObject object(const char *json) { return QJsonDocument::fromJson(json).object(); }

    void SetUp() override
    {
        // The body font names its colour instead of giving it, so resolving it takes two steps:
        // "body" gives the font, then "text" inside it gives lime.
        write(QStringLiteral("shared/styles"), R"({"version": 1,
            "colors": {"text": "lime", "edge": "maroon"},
            "fonts": {"body": {"name": "Arial", "size": 13, "bold": true, "color": "text"}}})");
        write(QStringLiteral("shared/talk"), R"({"version": 1, "width": 640, "height": 453, "onShow": "FormShow",
            "controls": [
              {"kind": "Image", "name": "Face", "left": 120, "width": 388},
              {"kind": "Label", "name": "Answer", "top": 320, "font": "body", "onClick": "AnswerClick"},
              {"kind": "XPPanel", "name": "Line", "borderColor": "edge"}]})");
        // Unlike the talk template, this is a single control with no controls list, so a control
        // extends it, not a screen.
        write(QStringLiteral("shared/bag_button"), R"({"version": 1, "kind": "XPButton", "name": "Bag",
            "top": 455, "caption": "Bag", "cursor": "hand", "font": "body"})");
    }
    QTemporaryDir dir;
};

TEST_F(LayoutFiles, AScreenOnATemplateChangesAddsAndTakesAway)
{
    // Null takes a template's setting away: onShow goes, and Face loses its width of 388 but keeps
    // left 120. Extra lands between Answer and Line because of "before", while Clock, which has
    // none, goes last.
    write(QStringLiteral("Talk"), R"({"version": 1, "class": "TTalk", "extends": "talk", "onShow": null, "onCreate": "FormCreate",
        "controls": [
          {"name": "Face", "picture": "dwarf.jpg", "width": null},
          {"kind": "Label", "name": "Extra", "before": "Line", "font": {"name": "Arial", "color": "text"}},
          {"kind": "Timer", "name": "Clock"}]})");
    // The whole object is compared, so a leftover "version", "extends" or "before" would fail the
    // test. The order of controls counts, the order of keys does not.
    const QJsonObject expected = object(R"({"class": "TTalk", "width": 640, "height": 453, "onCreate": "FormCreate",
        "controls": [
          {"kind": "Image", "name": "Face", "left": 120, "picture": "dwarf.jpg"},
          {"kind": "Label", "name": "Answer", "top": 320, "onClick": "AnswerClick",
           "font": {"name": "Arial", "size": 13, "bold": true, "color": "lime"}},
          {"kind": "Label", "name": "Extra", "font": {"name": "Arial", "color": "lime"}},
          {"kind": "XPPanel", "name": "Line", "borderColor": "maroon"},
          {"kind": "Timer", "name": "Clock"}]})");
    EXPECT_EQ(read(QStringLiteral("Talk")), expected);
}

TEST_F(LayoutFiles, AControlOnASharedOneKeepsItsPlaceAndChangesWhatItSays)
{
    // Bag stays between Wall and Door. Its own top of 456 beats the shared 455, null drops the
    // cursor, and the caption comes through untouched. The styles have no "navy", so it passes as
    // written, whereas "edge" turns into maroon.
    write(QStringLiteral("Room"), R"({"version": 1, "class": "TRoom", "width": 640, "height": 480, "color": "edge",
        "controls": [
          {"kind": "Image", "name": "Wall"},
          {"name": "Bag", "extends": "bag_button", "top": 456, "cursor": null},
          {"kind": "Image", "name": "Door", "borderColor": "navy"}]})");
    const QJsonObject expected = object(R"({"class": "TRoom", "width": 640, "height": 480, "color": "maroon",
        "controls": [
          {"kind": "Image", "name": "Wall"},
          {"kind": "XPButton", "name": "Bag", "top": 456, "caption": "Bag",
           "font": {"name": "Arial", "size": 13, "bold": true, "color": "lime"}},
          {"kind": "Image", "name": "Door", "borderColor": "navy"}]})");
    EXPECT_EQ(read(QStringLiteral("Room")), expected);
}

struct BadFile {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char *what;
    const char *file;     // Screen.json; a shared file it needs is written too
    const char *shared;   // shared/loop.json, or empty
    const char *message;  // after "Layout <folder>/"
};

// LayoutFiles already brings the ::testing::Test base, so only the parameter interface is added;
// TestWithParam would bring a second one.
class BadLayoutFiles : public LayoutFiles, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadLayoutFiles, FailNamingTheFileAndTheControl)
{
    write(QStringLiteral("Screen"), GetParam().file);
    // Looks at the first character, so a case with no shared file must give "" and not a null
    // pointer.
    if (*GetParam().shared)
        write(QStringLiteral("shared/loop"), GetParam().shared);
    try {
        read(QStringLiteral("Screen"));
        FAIL() << "accepted: " << GetParam().file;
    } catch (const kit::Error &e) {
        // The full text is compared, not a part of it, so a change in the loader's wording has to
        // be made here too. Both values go in through one arg() call, so a percent sign in the
        // folder's path is not taken for a placeholder.
        EXPECT_EQ(e.text(), QStringLiteral("Layout %1/%2").arg(dir.path(), QString::fromUtf8(GetParam().message)));
    }
}

// In the last case Screen extends loop and loop extends itself; the error names the shared file
// where the circle closes, not Screen.json.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadLayoutFiles,
    ::testing::Values(
        BadFile{"no_version", R"({"class": "T", "controls": []})", "", R"(Screen.json: has no "version")"},
        BadFile{"a_later_version", R"({"version": 2, "controls": []})", "", "Screen.json: is of version 2; this program reads version 1"},
        BadFile{"a_missing_template", R"({"version": 1, "extends": "nothing", "controls": []})", "",
                "shared/nothing.json: not built into the program"},
        BadFile{"an_unknown_font", R"({"version": 1, "controls": [{"kind": "Label", "name": "Label1", "font": "huge"}]})", "",
                R"(Screen.json.Label1: names font "huge", which shared/styles.json does not have)"},
        BadFile{"before_a_control_not_there", R"({"version": 1, "extends": "talk", "controls": [{"kind": "Label", "name": "Label9", "before": "Nowhere"}]})", "",
                "Screen.json.Label9: goes before Nowhere, which is not on the screen"},
        BadFile{"before_on_a_template_control", R"({"version": 1, "extends": "talk", "controls": [{"name": "Answer", "before": "Face"}]})", "",
                R"(Screen.json.Answer: is the template's own control; "before" only places a new one)"},
        BadFile{"before_without_a_template", R"({"version": 1, "controls": [{"kind": "Label", "name": "Label2", "before": "Label1"}]})", "",
                R"(Screen.json.Label2: "before" places a control among a template's, and this layout has none)"},
        BadFile{"templates_in_a_loop", R"({"version": 1, "extends": "loop", "controls": []})", R"({"version": 1, "extends": "loop", "controls": []})",
                "shared/loop.json: its templates extend each other in a loop"}),
    [](const auto &info) { return std::string(info.param.what); });

}  // namespace
