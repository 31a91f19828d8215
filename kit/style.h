// Colours and fonts as layouts name them.
#pragma once
#include <QColor>
#include <QFont>
#include <QJsonValue>

namespace kit {

// "black", "lime", "btnface", "#RRGGBB", ... Throws kit::Error on an unknown name.
QColor parseColor(const QJsonValue &value);
// {"name": "Zuzada2", "size": 27, "bold": true, "color": "lime"}; size in pixels.
QFont parseFont(const QJsonValue &value, QColor *color);

// The system's button-face grey.
QColor buttonFace();

}  // namespace kit
