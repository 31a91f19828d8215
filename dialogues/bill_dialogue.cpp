/*
 * Runs the talk with Bill by rewriting captions on one screen, with no stage counter: what he says
 * depends on the flags HasMedkit, TradedWithBill and VicExposed. Asking about a trade is what
 * enables XPButton1, and that button then swaps the medkit for the key and the brooch and updates
 * the inventory captions to match.
 */
#include "dialogues/bill_dialogue.h"

#include "dialogues/bill_lines.h"
#include "locations/desert_map.h"
#include "state/game_state.h"
#include "windows/inventory.h"
#include "windows/message_window.h"

void TForm12::FormCreate()
{
    TradedWithBill = 0;
    Label2->SetEnabled(true);
    XPButton1->SetEnabled(false);
}

void TForm12::WriteOpening()
{
    using namespace BillLines;
    Label3->SetCaption(Greeting);
    Label1->SetCaption(WithPlayerName(AskWorkLead, AskWorkTail));
    Label2->SetCaption(AskMoneyOrTrade);
    Label4->SetCaption(Goodbye);
    // Runs after the greeting so that it replaces only Bill's line; the player's options written
    // above stay.
    if (VicExposed == 1) {
        Label3->SetCaption(MarkWhereVicRan);
        pust->SpeedButton5->SetVisible(true);
    }
}

void TForm12::Label1Click()
{
    using namespace BillLines;
    Label3->SetCaption(AboutTheWork);
    mess->meme->AddItem(QStringLiteral("Вы знаете где есть работа!"));
    mess->Show();
    pust->SpeedButton2->SetVisible(true);
    pust->Label3->SetVisible(true);
}

void TForm12::Label2Click()
{
    using namespace BillLines;
    if (HasMedkit == 0)
        Label3->SetCaption(NothingToTrade);
    if (HasMedkit == 1) {
        XPButton1->SetEnabled(true);
        Label3->SetCaption(KeyAndBroochForTheMedkit);
    }
    // Tested last so that it wins: the trade sets HasMedkit to 0, so NothingToTrade is written
    // first and then replaced. SpeedButton1 still leads here once Label2 is disabled.
    if (TradedWithBill == 1) {
        Label3->SetCaption(AlreadyTraded);
        XPButton1->SetEnabled(false);
    }
}

void TForm12::SpeedButton1Click()
{
    Label2Click();
}

void TForm12::XPButton1Click()
{
    using namespace BillLines;
    Label3->SetCaption(HereAreYourThings);
    Label2->SetEnabled(false);
    TradedWithBill = 1;
    HasMedkit = 0;
    mess->meme->AddItem(QStringLiteral("Вы взяли вещи!"));
    mess->Show();
    XPButton1->SetEnabled(false);
    inv->SpeedButton2->SetCaption(QStringLiteral("X"));
    HasBrooch = 1;
    HasKey = 1;
    inv->SpeedButton3->SetCaption(QStringLiteral("Брошка"));
    inv->SpeedButton4->SetCaption(QStringLiteral("Ключик"));
}

void TForm12::Label4Click()
{
    Hide();
}
