// The handler patterns every place shares.
#pragma once
#include <QString>

namespace kit { class Control; }

// Hover hint: switch the control's own hint on with its fixed text. The
// tooltip comes up once the mouse has rested on the control after this move.
void HoverHint(kit::Control *control, const QString &text);
// The same, for sprites whose mouse-move also turns the cursor into the hand.
void HoverHintWithHand(kit::Control *control, const QString &text);

// Examine line: show the message window and add the line to it.
void Examine(const QString &line);
