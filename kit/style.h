// Colours and fonts as layouts name them.
#pragma once
#include <QColor>
#include <QFont>
#include <QJsonValue>

namespace kit {

// "black", "lime", "btnface", "#RRGGBB", ... Throws kit::Error on an unknown name.
QColor parseColor(const QJsonValue &value);
// {"name": "Zuzada2", "size": 27, "bold": true, "color": "lime"}; size in pixels.
// The font's family is the one the name stands for (familyFor); `faceName`
// gets the name as the layout gave it.
QFont parseFont(const QJsonValue &value, QColor *color, QString *faceName);

// The system's button-face grey.
QColor buttonFace();

}  // namespace kit
