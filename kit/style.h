// Colours and fonts as layouts name them.
#pragma once
#include <QColor>
#include <QJsonValue>

class QWidget;

namespace kit {

// "black", "lime", "btnface", "#RRGGBB", ... Throws kit::Error on an unknown name.
QColor parseColor(const QJsonValue &value);
// Gives a widget a layout's font, {"name": "Zuzada2", "size": 27, "bold": true,
// "color": "lime"} (size in pixels), drawn in the family the name stands for
// (familyFor); the colour, when given, goes to `color`.
void applyFont(QWidget *widget, const QJsonValue &value, QColor *color);

// The system's button-face grey.
QColor buttonFace();

}  // namespace kit
