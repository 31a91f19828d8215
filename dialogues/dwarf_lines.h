// What the dwarf and the player say to each other. A line of two rows breaks
// with LF CR; a line that addresses the player is a lead-in, the name, a tail.
#pragma once
#include <QString>

namespace DwarfLines {

inline const QString Goodbye = QStringLiteral("Нет! ничего, пока!");

// First visit
inline const QString Stage0Npc = QStringLiteral("Здорово, путник. Чего тебе? Выкладывай, что нужно, да поживее.");
inline const QString Stage0AskMedicineLead = QStringLiteral("Здравствуй, отец! Я ");
inline const QString Stage0AskMedicineTail = QStringLiteral(". Где найти лекарства?");
inline const QString Stage0AskDick = QStringLiteral("Я ищу Дика. Где мне его найти?");

// Second visit
inline const QString Stage1NpcLead = QStringLiteral("А, это опять ты, ");
inline const QString Stage1NpcTail = QStringLiteral("... Ну, как жизнь? Есть вопросы — спрашивай.");
inline const QString Stage1AskWhoHeIs = QStringLiteral("А ты сам-то кто такой и что здесь делаешь?");
inline const QString Stage1AskLoan = QStringLiteral("Неловко просить... Не одолжишь хоть сколько-нибудь денег?");

// Third visit
inline const QString Stage2Npc = QStringLiteral("Неугомонный ты, однако! Ты меня в могилу сведешь.");
inline const QString Stage2AskMap = QStringLiteral("Покажи мне на карте, откуда ты родом.");
inline const QString Stage2AskGear = QStringLiteral("Где здесь можно достать хорошее снаряжение?");

// Once Tanya has lent the money
inline const QString GoToTheBar = QStringLiteral("Хватит ко мне приставать, странник! Нужна работа — ступай в бар \"Хлам\".");

// Answers to the first option
inline const QString Stage0AboutMedicine = QStringLiteral("Откуда мне знать? Я тут простой житель. Поговори лучше с Диком.");
inline const QString Stage1AboutHimself =
    QStringLiteral("Я родом из деревни \"Кохла\". У нас там даже склад был, да его разрушили.\n\r"
                   "Вот и пришел сюда к друзьям — помогают мне, чем могут.");
inline const QString Stage2AboutTheMap =
    QStringLiteral("Отчего же не помочь другу? Давай сюда карту. [небрежно чертит на ней]\n\r"
                   "Вот здесь, на юго-востоке. Вперед, солдат!");

// Answers to the second option
inline const QString Stage0AboutDick = QStringLiteral("Чего пристал? Дик вон у стойки стоит, иди его мучай.");
inline const QString Stage1AboutTheLoan = QStringLiteral("Мне и самому неловко, но извини — помочь ничем не могу.");
inline const QString Stage2AboutGear = QStringLiteral("Всё это найдется в сказочном городе \"Цивиль\". Я там часто бываю.");

// The trade spot
inline const QString Trade = QStringLiteral("Ну чего ты ко мне всё пристаешь?");

}  // namespace DwarfLines
