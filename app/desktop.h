// The program as a desktop runs it. The game's main and the scenario runner's
// real mode both set it up through these, so that the runner checks the
// program players get.
#pragma once
#include "app/startup.h"
#include "kit/boxes.h"
#include "kit/clock.h"
#include "kit/media.h"
#include "kit/shell_copy.h"

namespace kit { class TaskbarEntry; }

// Before the QApplication is made: the platform (X11, through XWayland on a
// Wayland desktop, unless the player chose one) and the media backend.
void prepareDesktopPlatform();

// After: the program's seams (real clock, dialog boxes, the shell's font
// copy, the media plugin found beside the program) with `entry` as its
// task-bar entry, which must outlive the game.
GameSeams desktopSeams(kit::TaskbarEntry &entry);
