// Numbers in scenario steps: whole decimal numbers within what each step
// allows, so an extreme value is a malformed step, never an overflow.
#pragma once
#include <QString>
#include <optional>

namespace step_numbers {

// Point coordinates: far beyond any desktop, far within int.
inline constexpr qint64 kCoordinate = 10000;
// A wait: up to a timer's longest interval (about 24 days).
inline constexpr qint64 kLongestWait = 2147483647;
// A game variable set by a fixture: room left for the game's own sums.
inline constexpr qint64 kVariable = 1000000000;

// The number, or nothing when the text is not a whole number in [lo, hi].
inline std::optional<qint64> parse(const QString &text, qint64 lo, qint64 hi)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (!ok || number < lo || number > hi)
        return std::nullopt;
    return number;
}

}  // namespace step_numbers
