// What the nun and the player say to each other. She is rude and on edge; once
// Vic is exposed she owns up to being the agent Lara. A line of two rows breaks
// with LF CR; a line that addresses the player is a lead-in, the name, a tail;
// a bracketed note is part of the line.
#pragma once
#include <QString>

namespace NunLines {

inline const QString Goodbye = QStringLiteral("Нет! ничего, пока!");

// At the restaurant entrance
inline const QString EntranceNpc = QStringLiteral("Чего тебе, грешник? Что ты от меня хочешь?");
inline const QString AskWhyRudeLead = QStringLiteral("Я ");
inline const QString AskWhyRudeTail = QStringLiteral(". Зачем грубишь? Я ведь с добром!");
inline const QString AskWhySinner = QStringLiteral("Почему это я грешник? Ты ведь не знаешь моей судьбы.");

// In the agency office
inline const QString OfficeNpc = QStringLiteral("Знаю, милый, ты совсем приуныл... Что, не ожидал найти меня здесь?");
inline const QString AskWhoYouAre = QStringLiteral("Скажи мне честно: кто ты такая?");
inline const QString AskWhyNotToldAtOnce = QStringLiteral("Почему ты сразу не сказала, что работаешь здесь?");

// Answers to the first option
inline const QString TrustNobody = QStringLiteral("Времена сейчас такие. Никому не верю, порой даже себе.");
inline const QString AgentLara =
    QStringLiteral("Я специальный агент Лара. Уже три года ловлю здесь преступников.\n\r"
                   "Думаю, ты нам поможешь.");

// Answers to the second option. The first lets the guard's pass phrase slip
// out; it goes in quotes between the lead-in and the tail.
inline const QString UpsideDownLead = QStringLiteral("Всё в мире вверх дном! \"");
inline const QString UpsideDownTail = QStringLiteral("\"... Потому и знаю: ты заблудший,\n\r"
                                                     "как и все они! [очень нервничает]");
inline const QString HuntingVic =
    QStringLiteral("Мы охотимся на Вика и ищем вещественные доказательства, чтобы упрятать\n\r"
                   "его за решетку. За ним числится немало афер.");

// The trade spot
inline const QString Trade = QStringLiteral("Нет у меня ничего! Отстань.");

}  // namespace NunLines
