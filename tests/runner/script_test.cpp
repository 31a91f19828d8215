// A scenario's lines as typed steps: each step writes back as the line it was
// read from, so a recorder that makes steps can write them as a scenario.
#include "tools/scenario/script.h"

#include <gtest/gtest.h>

namespace {

TEST(ScenarioScript, EveryStepWritesBackAsItsLine)
{
    // Every line here is already in the form toLine writes, with one space between words. In a
    // type step, only the first space separates: the second one in "type  leading space kept"
    // belongs to the text and must survive the round trip.
    const QStringList lines = {
        "click Form1.XPButton1",
        "dblclick music.FileListBox1 02 - Дорога.mp3",
        "move Form2 -10 10000",
        "close Form1",
        "type Путник  с пробелом",
        "type  leading space kept",
        "key Escape",
        "wait 2147483647",
        "ok",
        "expect screens.Form1.controls.Edit1.text = \"Путник\"",
        "expect stack != @created",
        "expect history contains {\"kind\": \"notice\"}",
        "dump",
        "set Money -1000000000",
        "snapshot inv shots/inventory.png",
    };
    for (const QString &line : lines) {
        const auto parsed = scenario::parseStep(line);
        // Stops at the first line that does not parse, since the get below would throw. The fault
        // text is read only when the check fails, the one case where the variant holds a QString.
        ASSERT_TRUE(std::holds_alternative<scenario::Action>(parsed))
            << qPrintable(line) << ": " << qPrintable(std::get<QString>(parsed));
        EXPECT_EQ(scenario::toLine(std::get<scenario::Action>(parsed)), line);
    }
}

TEST(ScenarioScript, ReadsWordsAsTheyAreMeant)
{
    const auto click = std::get<scenario::Action>(scenario::parseStep("  click\tForm2 12   -34  "));
    // Refers into click, which must therefore outlive it.
    const auto &pointer = std::get<scenario::PointerStep>(click);
    EXPECT_EQ(pointer.screen, "Form2");
    // Two numbers after the screen make a point, so no control is named.
    EXPECT_TRUE(pointer.control.isEmpty());
    EXPECT_EQ(pointer.point, QPoint(12, -34));
    EXPECT_EQ(scenario::toLine(click), "click Form2 12 -34");

    const auto expect = std::get<scenario::Action>(scenario::parseStep("expect vars.Money = 31"));
    // Unquoted, 31 is read as a JSON number; the string "31" would not compare equal.
    EXPECT_EQ(std::get<scenario::ExpectStep>(expect).expected, QJsonValue(31));
    const auto reference = std::get<scenario::Action>(scenario::parseStep("expect vars.Money = @vars.Health"));
    // The @ marks a reference and is not kept in it.
    EXPECT_EQ(std::get<scenario::ExpectStep>(reference).reference, "vars.Health");
}

}  // namespace
