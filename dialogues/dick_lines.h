// What Dick and the player say to each other. Dick is a courier and talks
// business. A line that addresses the player is a lead-in, the name, a tail.
#pragma once
#include <QString>

namespace DickLines {

inline const QString Goodbye = QStringLiteral("Нет! ничего, пока!");

// First visit
inline const QString Stage0Npc = QStringLiteral("Меня зовут Дик. С кем имею дело?");
inline const QString Stage0AskMedicineLead = QStringLiteral("Я ");
inline const QString Stage0AskMedicineTail = QStringLiteral(". Мне сказали, что у тебя есть лекарства.");
inline const QString Stage0Wanderer = QStringLiteral("Я простой странник. Думаю, ты сможешь мне помочь.");

// Second visit
inline const QString Stage1Npc = QStringLiteral("Здравствуй, странник. Как продвигаются поиски денег?");
inline const QString Stage1AskCredit = QStringLiteral("Может, дашь лекарство в долг? Деньги я принесу, обещаю.");
inline const QString Stage1NoMoney = QStringLiteral("Могло быть и лучше. Денег у меня нет.");

// Third visit
inline const QString Stage2Npc = QStringLiteral("Советую занять у кого-нибудь денег. Другого выхода я не вижу.");
inline const QString Stage2TriedTanya = QStringLiteral("Я уже просил у Тани, но ничего не вышло.");
inline const QString Stage2BorrowFromDick = QStringLiteral("А может, у тебя и займу, а?");

// Once Tanya has lent the money
inline const QString HaveTheMoney = QStringLiteral("Я достал деньги. Теперь можно купить у тебя аптечку?");
inline const QString FindWorkTail = QStringLiteral(", теперь ищи работу. Спроси карлика у выхода — он подскажет, где.");

// Answers to the first option
inline const QString Stage0ForAFee = QStringLiteral("Достать могу. Но, сам понимаешь, не бесплатно.");
inline const QString Stage1Courier = QStringLiteral("Извини, не могу. Я курьер, у меня дело серьезное.");
inline const QString Stage2BeGentle = QStringLiteral("Верно, Таня — девушка серьезная. А ты будь с ней поласковее, попробуй.");

// Answers to the second option
inline const QString Stage0BadMood = QStringLiteral("Смотря что тебе нужно. Сразу скажу: я сегодня не в духе.");
inline const QString Stage1DontBeSad = QStringLiteral("Я тоже был когда-то молод и не знал, как найти себя. Не грусти.");
inline const QString Laughs = QStringLiteral("Ха-ха-ха! Давно меня так никто не смешил. Молодец! Но нет.");

// The trade spot
inline const QString Trade = QStringLiteral("Раздобудь деньги, и я достану тебе аптечку.");

}  // namespace DickLines
