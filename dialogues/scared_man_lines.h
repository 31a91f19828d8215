// What the scared man in the agency yard and the player say to each other. He
// is all nerves: he stammers, whispers and keeps an eye on the guard's window.
// A line of two rows breaks with LF CR; a bracketed note is part of the line.
#pragma once
#include <QString>

namespace ScaredManLines {

// The opening on every visit
inline const QString FirstNpc =
    QStringLiteral("Т-тише! Некогда болтать... На, хватай этот ключ и уматывай отсюда, да поживее!");
inline const QString ThanksGoodbye = QStringLiteral("Спасибо! Ну, бывай...");

// The opening once Vic has given himself away
inline const QString SecondNpc = QStringLiteral("Ч-что тебе нужно? Что стряслось? Только говори потише!");
inline const QString AskForHelp = QStringLiteral("Привет! Теперь ясно, зачем ты отдал мне ключ. Помоги мне!");
inline const QString RuinedMyLife = QStringLiteral("Из-за тебя я загубил свою жизнь! Ладно, бомбу я разминирую сам.");

// Answers
inline const QString PlaysAStranger =
    QStringLiteral("Да что ж ты ко мне всё пристаешь, а?! Отвяжись, я тебя знать не знаю!\n\r"
                   "[говорит очень громко: из окна за вами следит охранник]");
inline const QString TakeWiresAndTape =
    QStringLiteral("Не волнуйся, мы п-поможем! Вот, держи провода и изоленту... Живее прячь!");

}  // namespace ScaredManLines
