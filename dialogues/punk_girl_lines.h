// The punk girl in the agency yard: cheeky, and she sings rather than talks,
// drawing out her vowels. A line of two rows breaks with LF CR.
#pragma once
#include <QString>

namespace PunkGirlLines {

// The opening on every visit
inline const QString Npc = QStringLiteral("Я вижу тебя насквозь, вижу таким, какой ты есть... и пою о жизни-и-и-и!");
inline const QString AskWhatNonsense = QStringLiteral("Это еще что за бред?");
inline const QString AskHowToGetIn = QStringLiteral("Как попасть в агентство?");
inline const QString AskWhoSheIs = QStringLiteral("А ты вообще кто такая?");
inline const QString Goodbye = QStringLiteral("Нет, извини, я пошел.");

// Answers
inline const QString CantBearThePain = QStringLiteral("Я не вы-ыне-есу этой бо-о-оли! Хочу жить ве-е-ечно-о-о!");
inline const QString Ditty =
    QStringLiteral("Ко-ло-коль-чик, ба-ра-бан, у-ле-тел в ту-ман-ный край,\n\r"
                   "тын-ды-ры-ды, бум-бум-бум, на-ли-вай-ка, ка-ра-вай!");
inline const QString MistressOfThisWorld =
    QStringLiteral("Не хочу тебя пуга-а-ать, но и отчаиваться не на-а-адо...\n\r"
                   "Я всего лишь хозя-я-яйка этого ми-и-ира. Запомни э-это-о-о!");

}  // namespace PunkGirlLines
