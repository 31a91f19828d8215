// Bill the waiter in the bar hall: he points the player to work at the agency,
// trades a small key and a brooch for the medkit, and once Vic has fled marks
// on the map where he ran to.
#pragma once
#include "dialogues/dialogue_screen.h"

class TForm12 : public DialogueScreen {
    Q_OBJECT
public:
    TForm12() : DialogueScreen(QStringLiteral("Form12")) {}
    kit::XPButton *XPButton1;  // "Меняться"

    // The opening written by the bar hall's Bill click.
    void WriteOpening();

public slots:
    void FormCreate();
    void Label1Click();        // the work
    void Label2Click();        // money or trade
    void SpeedButton1Click();  // the same as money or trade
    void XPButton1Click();     // the trade
    void Label4Click();        // goodbye

protected:
    void bindControls() override
    {
        DialogueScreen::bindControls();
        bind(XPButton1, "XPButton1");
    }
};
extern TForm12 *Form12;
