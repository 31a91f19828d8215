// What Tanya and the player say to each other. Tanya keeps the restaurant door
// and is cheerful about it. A line of two rows breaks with LF CR; a line that
// addresses the player is a lead-in, the name, a tail; a bracketed note is part
// of the line.
#pragma once
#include <QString>

namespace TanyaLines {

inline const QString Goodbye = QStringLiteral("Нет! ничего, пока!");

// First visit
inline const QString Stage0Npc =
    QStringLiteral("Привет! Я Таня. А как зовут такого симпатичного незнакомца? [искренне улыбается]");
inline const QString Stage0AskCoinsLead = QStringLiteral("Я ");
inline const QString Stage0AskCoinsTail = QStringLiteral(". Одолжишь пару монет? [улыбается]");
inline const QString Stage0AskWhatSheDoes = QStringLiteral("А что такая красавица делает в этих краях?");

// Second visit
inline const QString Stage1NpcLead = QStringLiteral("Привет, ");
inline const QString Stage1NpcTail = QStringLiteral("! Как дела? Что нового, интересного?");
inline const QString Stage1AllWell = QStringLiteral("Всё хорошо, только есть кое-какие трудности.");
inline const QString Stage1AskDinner = QStringLiteral("Поужинаешь со мной сегодня вечером? [краснеет]");

// Third visit
inline const QString Stage2Npc = QStringLiteral("Привет-привет! Ну, что на этот раз?");
inline const QString Stage2Boring = QStringLiteral("Ужасно скучно тут, даже поговорить никто не хочет.");
inline const QString AskOtherSettlements = QStringLiteral("А где-нибудь еще есть поселения?");

// Fourth visit, and every other one after it
inline const QString Stage3Npc = QStringLiteral("Снова привет! Есть ко мне вопросы?");
inline const QString Stage3BegForMoney = QStringLiteral("Таня, умоляю, одолжи мне денег! Хоть сколько-нибудь!");

// Once the nun has gone
inline const QString AskAboutTheNun = QStringLiteral("Ты не видела здесь монахиню? Куда она ушла?");

// Answers to the first option
inline const QString Stage0CantHelp = QStringLiteral("Я же тебя совсем не знаю, так что ничем не помогу. Пока!");
inline const QString Stage1EverybodyHasDifficulties =
    QStringLiteral("Сейчас у всех трудности, такое уж время. Увы, ничем не могу помочь!");
inline const QString Stage2NotHospitable =
    QStringLiteral("Наш район никогда не славился гостеприимством, так что привыкай.\n\r"
                   "К тому же я на работе, и много болтать мне не положено.");
inline const QString HereAreFifty = QStringLiteral("Ладно, держи 50 монет. Вернешь, когда сможешь! [улыбается]");

// Answers to the second option
inline const QString Stage0SheWorksHere = QStringLiteral("Я здесь работаю: пропускаю внутрь таких, как ты.");
inline const QString Stage1Speechless = QStringLiteral("Ой... Мне еще никто такого не предлагал. Даже не знаю, что сказать!");
inline const QString AboutCivil = QStringLiteral("Знаю, есть красивое место \"Цивиль\", но что там творится, понятия не имею.");
inline const QString DozedOff = QStringLiteral("Нет, я, видно, тогда задремала. Да я ее и не знала вовсе.");

// The trade spot
inline const QString Trade = QStringLiteral("Кроме денег, у меня ничего нет, извини!");

}  // namespace TanyaLines
