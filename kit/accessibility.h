// What a screen reader learns about the game through Qt's accessibility
// interface. The game's controls paint their own texts, so the kit tells
// assistive technology what a sighted player reads: a hovered control's hint,
// a label's or button's caption, a panel's contents, and where the game shows
// the player no words, the short name its layout gives (kit/keyboard.h and
// docs/accessibility.md). Pictures that nothing names are scenery and are left
// out, as are hidden controls.
#pragma once

class QWidget;

namespace kit {

// Call once the QApplication exists: factories installed later are asked
// first, so the kit's descriptions win over the toolkit's generic ones. Keyboard
// play (kit/keyboard.h) comes with it.
void installAccessibility();

// Tells a listening screen reader that the widget's text changed (a dialogue
// line written anew), or with `child`, that entry of a list (a new line in
// the messages), so it can say the new one.
void announceNewText(QWidget *widget, int child = -1);

}  // namespace kit
