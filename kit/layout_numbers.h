// Whole numbers in layouts: each setting has the range that makes sense for
// it, so a stray digit fails at loading with a clear error instead of
// overflowing somewhere in the drawing.
#pragma once
#include "kit/application.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <cmath>

namespace kit {

// Screen and control positions and sizes: far beyond any desktop, far within int.
inline constexpr int kLayoutCoordinateLimit = 10000;

// The value as an int in [lo, hi]. Throws kit::Error ("KEY must be a whole
// number from LO to HI, not VALUE") otherwise; the layout loader adds the
// file and the control.
inline int layoutNumber(const QString &key, const QJsonValue &value, int lo, int hi)
{
    const double number = value.toDouble();
    if (!value.isDouble() || number != std::floor(number) || number < lo || number > hi) {
        const QByteArray shown = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        throw Error(QStringLiteral("%1 must be a whole number from %2 to %3, not %4")
                        .arg(key).arg(lo).arg(hi).arg(QString::fromUtf8(shown.mid(1, shown.size() - 2))));
    }
    return int(number);
}

}  // namespace kit
