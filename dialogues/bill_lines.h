// What Bill and the player say to each other. Bill waits at the bar "Хлам":
// a kind man who finds the player work and trades fairly. A line of two rows
// breaks with LF CR; a line that addresses the player is a lead-in, the name,
// a tail; a bracketed note is part of the line.
#pragma once
#include <QString>

namespace BillLines {

inline const QString Goodbye = QStringLiteral("Нет! ничего, пока!");

// The opening
inline const QString Greeting = QStringLiteral("Привет! Я Билл, здешний официант. Чем могу помочь, дружище?");
inline const QString AskWorkLead = QStringLiteral("Привет! Я ");
inline const QString AskWorkTail = QStringLiteral(", от Дика и карлика. Дашь работу?");
inline const QString AskMoneyOrTrade = QStringLiteral("Я странник без гроша. Дашь денег? Или, может, поменяемся?");

// Once Vic has fled from the bar
inline const QString MarkWhereVicRan =
    QStringLiteral("Ну и кашу ты заварил, дружище! Ладно, помогу: давай карту,\n\r"
                   "отмечу место, куда удрал Вик.");

// The work
inline const QString AboutTheWork =
    QStringLiteral("Помогу. Только работу дают тому, кто пройдет испытание. Ступай в агентство\n\r"
                   "\"Пустыня\", но будь осторожен: не знаешь пароля — изобьют, а то и убьют.");

// Money or trade
inline const QString NothingToTrade =
    QStringLiteral("Денег у меня лишних нет, а меняться тебе пока нечем.\n\r"
                   "Будет что-нибудь стоящее — заходи, поглядим.");
inline const QString KeyAndBroochForTheMedkit =
    QStringLiteral("Есть у меня один ключик да брошка. Отдам за твою аптечку.\n\r"
                   "[хитро улыбается]");
inline const QString AlreadyTraded = QStringLiteral("Мы с тобой уже поменялись, дружище. Больше у меня ничего нет.");

// "Меняться"
inline const QString HereAreYourThings = QStringLiteral("Идет! Держи свои новые вещички. Пользуйся на здоровье!");

}  // namespace BillLines
