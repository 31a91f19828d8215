// Running the game without a desktop (the scenario runner, tests, benchmarks):
// Qt's offscreen platform reports what it cannot do (stack windows, find a
// runtime folder, reach a sound server); that chatter is not the game's.
#pragma once
#include <QPixmap>

namespace kit {

class Form;

// Lets only critical and fatal messages through to stderr.
void quietToolkitMessages();

// A screen as the player sees it now. Qt lays out a list's lines and its
// scroll bar on a timer that only a running event loop fires; a headless run
// has none, so that work is done before the screen is drawn.
QPixmap snapshot(Form *form);

}  // namespace kit
