// Input as a desktop delivers it, for the scenario runner and the tests: Qt
// input events sent to the screen window under a desktop point, which Qt then
// hands to the widget under that point, through the same gate and handlers as
// a player's mouse and keyboard. Without a window system (Qt's offscreen
// platform) the screen under the point is the front-most visible one there in
// the kit's own stacking order.
#pragma once
#include <QPoint>
#include <Qt>
#include <QString>

namespace kit {

class Control;
class Form;

namespace DesktopInput {

// The screen whose window takes a desktop point, or null.
Form *screenAt(QPoint desktop);
// The control a point of a screen lies on, as Qt finds the widget there; null
// when it is the screen itself.
Control *controlAt(Form *screen, QPoint client);

void click(QPoint desktop);
// Two clicks in quick succession: the second press is a double-click.
void doubleClick(QPoint desktop);
void move(QPoint desktop);

// Keys go to the front screen's window, which gives them to its focused widget.
void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = QString());
void type(const QString &text);

// The middle of a control's part inside its screen, on the desktop.
QPoint aimAt(const Control *control);

}  // namespace DesktopInput
}  // namespace kit
