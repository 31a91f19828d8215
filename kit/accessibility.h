// What a screen reader learns about the game through Qt's accessibility
// interface. The game's controls paint their own texts, so the kit tells
// assistive technology what a sighted player reads: a hovered control's hint,
// a label's or button's caption, a panel's contents. Pictures without a hint
// are scenery and are left out, as are hidden controls.
#pragma once

class QWidget;

namespace kit {

// Call once the QApplication exists: factories installed later are asked
// first, so the kit's descriptions win over the toolkit's generic ones.
void installAccessibility();

// Tells a listening screen reader that the widget's text changed (a dialogue
// line written anew), so it can say the new one.
void announceNewText(QWidget *widget);

}  // namespace kit
