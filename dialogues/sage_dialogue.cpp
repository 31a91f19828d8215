#include "dialogues/sage_dialogue.h"

#include "dialogues/sage_lines.h"
#include "kit/application.h"
#include "state/game_state.h"
#include "state/random_draw.h"
#include "windows/inventory.h"

void TForm27::WriteSageOpening()
{
    using namespace SageLines;
    SetAccessibleName(QStringLiteral("Мудрец"));
    Label3->SetCaption(SageNpc);
    Label1->SetCaption(AskForBombTools);
    Label2->SetCaption(AskHowToHelp);
    Label4->SetCaption(RefuseToHelp);
    Label6->SetCaption(SageGoodbye);
}

void TForm27::WriteLibrarianOpening()
{
    using namespace SageLines;
    SetAccessibleName(QStringLiteral("Библиотекарь"));
    Label3->SetCaption(WithPlayerName(LibrarianLead, LibrarianTail));
    Label1->SetCaption(AskAboutBombs);
    Label2->SetCaption(AskHowTheAgencyBegan);
    Label4->SetCaption(AskForScienceBooks);
    Label6->SetCaption(LibrarianGoodbye);
}

// The librarian's draw for a book: two coin tosses, and after a double zero a
// second chance of a toss plus a three-way draw. Only a 2 hands a book over;
// a 0 or 3 after the second chance leaves everything as it was.
void TForm27::Label1Click()
{
    using namespace SageLines;
    if (LibrarianMode == 1)
        Label3->SetCaption(YouDontKnowWhatYouNeed);
    if (LibrarianMode == 2) {
        const int32_t a = RandomDraw(2);
        const int32_t b = RandomDraw(2);
        BookDraw = a + b;
        if (BookDraw == 0) {
            const int32_t c = RandomDraw(2);
            const int32_t d = RandomDraw(3);
            BookDraw = c + d;
        }
        if (BookDraw == 1)
            Label3->SetCaption(NothingAtTheMoment);
        if (BookDraw == 2) {
            Label3->SetCaption(HereIsABook);
            inv->SpeedButton10->SetCaption(QStringLiteral("Книга"));
        }
    }
}

void TForm27::Label2Click()
{
    using namespace SageLines;
    if (LibrarianMode == 1)
        Label3->SetCaption(FindJoe);
    if (LibrarianMode == 2)
        kit::Application::notice(History);
}

// The subject books, once offered, stay on offer for the rest of the run.
void TForm27::Label4Click()
{
    using namespace SageLines;
    if (LibrarianMode == 1)
        Label3->SetCaption(YouMustHelp);
    if (LibrarianMode == 2) {
        Label3->SetCaption(OnlyOneBook);
        RadioButton1->SetEnabled(true);
        RadioButton2->SetEnabled(true);
        RadioButton3->SetEnabled(true);
    }
}

void TForm27::Label6Click()
{
    Hide();
}

// One subject slot: the book taken last is the one it shows.
void TForm27::SpeedButton2Click()
{
    if (RadioButton1->Checked())
        inv->SpeedButton14->SetCaption(QStringLiteral("Физика"));
    if (RadioButton2->Checked())
        inv->SpeedButton14->SetCaption(QStringLiteral("Эл.Тех"));
    if (RadioButton3->Checked())
        inv->SpeedButton14->SetCaption(QStringLiteral("Механ"));
}

// From now on the options answer as the librarian's, whatever they read.
void TForm27::Image1Click()
{
    LibrarianMode = 2;
}
