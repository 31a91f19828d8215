// The agency guard's pass phrase and the four look-alikes he offers beside it.
// The nun lets the right one slip at the restaurant entrance; the guard's screen
// lists all five. Every one is 28 characters: two words and a space, then a code
// of 16 characters in eight groups.
#pragma once
#include <QString>

namespace PassPhrase {

inline const QString Words = QStringLiteral("Ночной ветер");

// The code, group by group.
inline const QString Lead = QStringLiteral("38");          // two digits
inline const QString Letters = QStringLiteral("dvk");      // three Latin letters
inline const QString Number = QStringLiteral("502");       // three digits
inline const QString Cyrillic = QStringLiteral("Ж");       // one Cyrillic letter
inline const QString Pair = QStringLiteral("rf");          // two Latin letters
inline const QString Digits = QStringLiteral("71");        // two digits
inline const QString Ending = QStringLiteral("hs");        // two Latin letters
inline const QString Check = QStringLiteral("4");          // one digit

inline const QString Right = Words + Lead + Letters + Number + Cyrillic + Pair + Digits + Ending + Check;

// What the look-alikes change. The number with its last two digits swapped
// serves two of them.
inline const QString SwappedNumber = QStringLiteral("520");

// Another third letter, another check digit.
inline const QString Decoy1 = Words + Lead + QStringLiteral("dvq") + Number + Cyrillic + Pair + Digits + Ending
                              + QStringLiteral("7");
// The swapped number.
inline const QString Decoy2 = Words + Lead + Letters + SwappedNumber + Cyrillic + Pair + Digits + Ending + Check;
// Another first letter of the ending.
inline const QString Decoy3 = Words + Lead + Letters + Number + Cyrillic + Pair + Digits + QStringLiteral("ts") + Check;
// The swapped number, the pair's first letter dropped and a digit slipped in
// after the two digits, so the length stays.
inline const QString Decoy4 = Words + Lead + Letters + SwappedNumber + Cyrillic + Pair.mid(1) + Digits
                              + QStringLiteral("9") + Ending + Check;

}  // namespace PassPhrase
