// The whole game created on test seams, for the tests that set a screen or a
// variable up directly instead of playing the way there as a scenario does.
// Every test starts from a fresh program: new screens, zeroed variables, the
// random draw from its start.
#pragma once
#include "app/startup.h"
#include "kit/control.h"
#include "kit/desktop_input.h"
#include "kit/form.h"
#include "kit_fixture.h"
#include "state/game_state.h"
#include "state/random_draw.h"

#include <QDir>
#include <QTemporaryDir>

// Every game variable's value, to show that a handler changed none of them.
inline QList<int32_t> allVariables()
{
    QList<int32_t> values;
    for (int i = 0; i < GameVariableCount; ++i)
        values << *GameVariables[i].value;
    return values;
}

class GameTest : public KitTest {
protected:
    void SetUp() override
    {
        for (int i = 0; i < GameVariableCount; ++i)
            *GameVariables[i].value = 0;
        RandomSeed = 0;
        // Played from the game's folder, as the program is: its font, clip and music are there.
        previousFolder = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(SHIP_DIR));
        InitialiseGame(seams(fonts.path()));
        boxes->shown.clear();
    }
    void TearDown() override
    {
        KitTest::TearDown();
        QDir::setCurrent(previousFolder);
    }
    // A player's click at the middle of a control, delivered as the desktop
    // delivers it: whatever lies on top there takes it, through the kit's gate.
    static void click(kit::Control *control)
    {
        const QPoint at = aimAt(control);
        EXPECT_EQ(describe(lyingAt(at)), describe(control)) << "at " << at.x() << "," << at.y();
        kit::DesktopInput::click(at);
    }
    static void move(kit::Control *control) { kit::DesktopInput::move(aimAt(control)); }
    // Where a player points to reach a control: its middle, or where something
    // lies over the middle (a background under people), a point of it that shows.
    static QPoint aimAt(kit::Control *control)
    {
        const QPoint middle = kit::DesktopInput::aimAt(control);
        if (lyingAt(middle) == control)
            return middle;
        const QWidget *w = control->widget();
        const QPoint corner = w->mapToGlobal(QPoint(0, 0));
        for (int y = 0; y < w->height(); y += 4)
            for (int x = 0; x < w->width(); x += 4)
                if (lyingAt(corner + QPoint(x, y)) == control)
                    return corner + QPoint(x, y);
        return middle;
    }
    // The control under a desktop point, or null.
    static kit::Control *lyingAt(QPoint desktop)
    {
        kit::Form *screen = kit::DesktopInput::screenAt(desktop);
        return screen ? kit::DesktopInput::controlAt(screen, desktop - screen->widget()->geometry().topLeft()) : nullptr;
    }
    static std::string describe(const kit::Control *c)
    {
        return c ? (c->owner()->instanceName() + QLatin1Char('.') + c->Name()).toStdString() : std::string("nothing");
    }
    static kit::Form *front() { return kit::Application::stack().last(); }

    QTemporaryDir fonts;
    QString previousFolder;
};
