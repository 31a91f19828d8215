// The sages' hall: the sage speaks slowly and solemnly, the librarian is prim
// and proper. A line of two rows breaks with LF CR; a line that addresses the
// player is a lead-in, the name, a tail.
#pragma once
#include <QString>

namespace SageLines {

// The sage's opening
inline const QString SageNpc = QStringLiteral("Приветствую тебя, странник. Что ты желаешь узнать?");
// Goes on Label1. YouDontKnowWhatYouNeed answers it while LibrarianMode is 1; at 2 the same label
// runs the book draw.
inline const QString AskForBombTools = QStringLiteral("Мне нужны инструменты, чтобы обезвредить бомбу.");
// Goes on Label2 and is answered by FindJoe while LibrarianMode is 1.
inline const QString AskHowToHelp = QStringLiteral("Посоветуйте, чем я могу вам помочь?");
// Refusing costs nothing: the click in mode 1 only shows YouMustHelp and leaves the screen open.
inline const QString RefuseToHelp = QStringLiteral("Я не буду с вами сотрудничать. Ничем не могу помочь.");
inline const QString SageGoodbye = QStringLiteral("Нет, ничего. До свидания.");

// The sage's answers
inline const QString YouDontKnowWhatYouNeed =
    QStringLiteral("Юноша, ты и сам не ведаешь, что тебе нужно.\n\r"
                   "Не дерзи старшим.");
inline const QString FindJoe =
    QStringLiteral("Сперва, странник, тебе надлежит отыскать карлика, что зовется Джо, или его лучшего друга.\n\r"
                   "Лишь они научат тебя обращаться с бомбой.");
inline const QString YouMustHelp =
    QStringLiteral("Разумеется, вступать в агентство мы никого не принуждаем.\n\r"
                   "Но помочь нам ты обязан: опасность грозит и тебе, и нам.");

// The librarian's opening
inline const QString LibrarianLead = QStringLiteral("Здраствуйте ");
// Starts with the comma because the name comes directly before it; the space before the name
// belongs to the lead-in.
inline const QString LibrarianTail = QStringLiteral(", я библиотекарь агентства. Что именно вас интересует?");
// Can be asked repeatedly, and in mode 2 each click draws afresh. Tosses of 0 and 1 add up to 1,
// which gives NothingAtTheMoment.
inline const QString AskAboutBombs = QStringLiteral("У вас есть что-нибудь о бомбах? Очень нужно.");
// The answer opens as a notice, so Label3 keeps the text it had.
inline const QString AskHowTheAgencyBegan = QStringLiteral("Как появилось агентство?");
inline const QString AskForScienceBooks = QStringLiteral("А научные книги у вас есть?");
inline const QString LibrarianGoodbye = QStringLiteral("Благодарю. До свидания.");

// The librarian's answers
inline const QString NothingAtTheMoment =
    QStringLiteral("[сверяется со списком] Увы, в данный момент ничего нет.");
// Shown only for a draw of 2, for instance 1 + 1, or 0 + 0 followed by 0 + 2.
inline const QString HereIsABook = QStringLiteral("Вот, извольте, ваша книга. Приятного чтения!");
// The limit is kept by the single inventory slot: taking physics and then mechanics leaves only
// mechanics there.
inline const QString OnlyOneBook = QStringLiteral("Научные книги имеются. Однако взять позволено только одну.");
// Adjacent literals join without a separator, so each piece but the last ends in a space.
inline const QString History = QStringLiteral(
    "Когда разразился ядерный кризис, было уничтожено множество хранилищ знаний, а без знаний угасает "
    "любая цивилизация. Ворвались налетчики и в мою библиотеку, но я отбился от них и вынес самые ценные "
    "книги. Приют я нашел в пустыне и основал здесь агентство под названием \"Пустыня\". Многие нашли у нас "
    "работу — люди умные и наблюдательные, — и мы изучали пустыню, пока не узнали о своем доме всё. Но "
    "преступления здесь стали случаться всё чаще, и мы взяли на себя труд навести порядок: выяснить и "
    "доказать, кто виновен.");

}  // namespace SageLines
