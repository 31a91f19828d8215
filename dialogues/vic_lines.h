// What Vic and the player say to each other. Vic is all sugar in the bar hall
// and shows his teeth once the player has seen his back room. A line of two
// rows breaks with LF CR; a line that addresses the player is a lead-in, the
// name, a tail; a bracketed note is part of the line.
#pragma once
#include <QString>

namespace VicLines {

// In the hall
inline const QString HallGreeting =
    QStringLiteral("Меня зовут Вик, дорогуша. Ну, как делишки? Чем могу служить?\n\r"
                   "[масляно улыбается]");
inline const QString TravellerLead = QStringLiteral("Меня зовут ");
inline const QString TravellerTail = QStringLiteral(", я путешественник. Отдыхаешь?");
inline const QString AskAboutTheAgency = QStringLiteral("Всё путем. Не знаешь, что за ерунда творится в агентстве \"Пустыня\"?");
inline const QString HallGoodbye = QStringLiteral("Нет! ничего, пока!");

// In the back room
inline const QString NosyCreatureAgain = QStringLiteral("Опять эта любопытная тварь... [шипит сквозь зубы]");
inline const QString FatIdiot = QStringLiteral("Ах ты жирный идиот! Это что еще значит?");
inline const QString AskTheOwner = QStringLiteral("Так это ты хозяин бара?");
inline const QString BrushOff = QStringLiteral("Пошел ты!");

// Answers to the first option
inline const QString DropInOften =
    QStringLiteral("Я частенько сюда захаживаю, дорогой. Работа, знаешь ли, тяжкое бремя...\n\r"
                   "[подмигивает]");
inline const QString ThrowHimOut =
    QStringLiteral("Не смей так со мной разговаривать, ничтожество!\n\r"
                   "Джейк! Вышвырни этого идиота отсюда!");

// Answers to the second option
inline const QString NeverHeardOfIt =
    QStringLiteral("Агентство? Впервые слышу, дорогуша. Ни о каком агентстве я ничего не знаю.");
inline const QString KillHim =
    QStringLiteral("Ну, допустим, я. Только тебе это знать ни к чему...\n\r"
                   "Джейк! Убей его!");

// The extra spot on the footer
inline const QString SorryFinances = QStringLiteral("Меняться? Мои финансы нынче поют романсы! :-D");

}  // namespace VicLines
