// The program's one start-up: the seams, the game's fonts, then the title and
// the 28 screens in their fixed order. The game, the scenario runner, the unit
// tests and the benchmarks all start the game through it.
#pragma once
#include <QString>
#include <memory>

class QWidget;

namespace kit {
class Boxes;
class Clock;
class Media;
class ShellCopy;
}  // namespace kit

// What differs between the real program and a scripted or measured one.
struct GameSeams {
    std::unique_ptr<kit::Clock> clock;
    std::unique_ptr<kit::Boxes> boxes;
    std::unique_ptr<kit::ShellCopy> shell;
    std::unique_ptr<kit::Media> media;
    // Where the user's fonts live; empty: the desktop's own fonts folder.
    QString fontsFolder;
    // The program's task-bar entry, brought up with the title; null for none.
    QWidget *taskbarEntry = nullptr;
};

// Needs the QApplication. Throws kit::Error when a screen cannot be made from
// its layout. A program ended during start-up (closed at the font notice)
// returns with kit::Application::ended() true and the later screens not made.
void InitialiseGame(GameSeams seams);
