// The whole visible state of the game as one JSON object: time, variables,
// screens back to front, modal boxes, the tooltip, and every control.
#pragma once
#include <QJsonObject>

namespace kit { class RecordingMedia; }

// `media`, when given, adds its record of requests as `media`.
QJsonObject dumpGame(qint64 time, const kit::RecordingMedia *media = nullptr);
