// Running the game without a desktop (the scenario runner, tests, benchmarks):
// Qt's offscreen platform reports what it cannot do (stack windows, find a
// runtime folder, reach a sound server); that chatter is not the game's.
#pragma once

namespace kit {

// Lets only critical and fatal messages through to stderr.
void quietToolkitMessages();

}  // namespace kit
