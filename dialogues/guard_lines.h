// The agency guard. His demand and the player's six answers are part of his
// screen's layout (the five phrases are written in from the pass phrase); what
// the code holds is the blow that answers a wrong phrase.
#pragma once
#include <QString>

namespace GuardLines {

inline const QString Blow =
    QStringLiteral("Охранник не принял пароль. Он выхватил электродубинку и огрел вас по голове... "
                   "В глазах потемнело.");

}  // namespace GuardLines
