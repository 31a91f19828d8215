// The whole game created on test seams, for screens that scenarios cannot
// reach yet. Every test starts from a fresh program: new screens, zeroed
// variables, the random draw from its start.
#pragma once
#include "app/startup.h"
#include "kit/control.h"
#include "kit/form.h"
#include "kit_fixture.h"
#include "state/game_state.h"
#include "state/random_draw.h"

#include <QTemporaryDir>

class GameTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        for (int i = 0; i < GameVariableCount; ++i)
            *GameVariables[i].value = 0;
        RandomSeed = 0;
        kit::Application::setFontsFolder(fonts.path());
        StartGame();
        boxes->shown.clear();
    }
    void TearDown() override
    {
        while (!kit::Application::forms().isEmpty())
            delete kit::Application::forms().first();
    }
    // A player's click on a control, through whatever handler its layout wires.
    static void click(kit::Control *control) { control->mouseClick(QPoint(1, 1)); }
    static kit::Form *front() { return kit::Application::stack().last(); }

    QTemporaryDir fonts;
};
