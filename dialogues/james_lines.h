// James, the agency's deputy director: an old hand, warm and unhurried, who
// gives the player his bearings. A line of two rows breaks with LF CR; a line
// that addresses the player is a lead-in, the name, a tail.
#pragma once
#include <QString>

namespace JamesLines {

inline const QString Goodbye = QStringLiteral("Нет, извините, мне пора.");

// First talk
inline const QString Stage0Npc =
    QStringLiteral("Здравствуй! Я Джеймс, заместитель директора агентства. Лара говорит,\n\r"
                   "ты поможешь нам упрятать Вика за решетку.");
inline const QString Stage0AgreeLead = QStringLiteral("Я ");
inline const QString Stage0AgreeTail = QStringLiteral(". Согласен, если найдутся инструменты.");
inline const QString Stage0AskHow = QStringLiteral("Я согласен, но как мне это сделать?");
inline const QString Stage0MyFriends = QStringLiteral("Мне надо спасти друзей из ресторана. А карлик успел сбежать.");

// Second talk, and every later one
inline const QString Stage1Npc =
    QStringLiteral("Ты уже говорил с официантом? Если нет, договорись с ним поскорее: время — деньги.\n\r"
                   "И загляни к мудрецам, вон в ту дверь у меня за спиной.");
inline const QString Stage1AskIfAttacked = QStringLiteral("А что мне делать, если меня попытаются убить?");
inline const QString Stage1OnMyWay = QStringLiteral("Я уже иду. Простите за беспокойство.");
inline const QString Stage1AskAboutDwarf = QStringLiteral("Как мне найти карлика? Дайте хоть пару подсказок.");

// Answers to the first option
inline const QString Stage0JunkPlace =
    QStringLiteral("Мы ведь всего лишь агентство: от местных жителей большой угрозы никогда не ждали.\n\r"
                   "Я покажу тебе одно место, где полно всякого хлама. Только место это опасное.");
inline const QString Stage1AboutBill =
    QStringLiteral("Не волнуйся: официант — это Билл, мы его знаем. Очень хороший человек.\n\r"
                   "Мы как-то звали его к себе, но он отказался. Мирный он парень.");

// Answers to the second option
inline const QString Stage0WinOverTheWaiter =
    QStringLiteral("Для начала уговори официанта из бара перейти на нашу сторону.\n\r"
                   "А потом соберемся с силами и возьмемся за Вика.");
inline const QString Stage1Hurry =
    QStringLiteral("Поторопись, и удачи тебе! И не забудь зайти к мудрецам: они о тебе спрашивали.");

// Answers to the third option
inline const QString Stage0DwarfFledToCivil =
    QStringLiteral("Карлика я недавно видел. Охрана говорит, он сбежал в цивилизованное место\n\r"
                   "под названием \"Цивиль\". Сам я там, признаться, ни разу не бывал.");
inline const QString Stage1DwarfInCivil =
    QStringLiteral("Я ведь уже говорил: карлик вполне может быть в городе \"Цивиль\".");

// The trade spot
inline const QString Trade = QStringLiteral("Давай сперва разберемся с делами, а торговать будем потом.");

}  // namespace JamesLines
