// Bill the waiter in the bar hall: he points the player to work at the agency,
// trades a small key and a brooch for the medkit, and once Vic has fled marks
// on the map where he ran to.
#pragma once
#include "dialogues/dialogue_screen.h"
#include "layouts/Form12.h"

class TForm12 : public kit::Screen<layouts::Form12, DialogueScreen> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/Form12.h):
    //   XPButton1  "Меняться"

    // The opening written by the bar hall's Bill click.
    void WriteOpening();

public slots:
    void FormCreate();
    void Label1Click();        // the work
    void Label2Click();        // money or trade
    void SpeedButton1Click();  // the same as money or trade
    void XPButton1Click();     // the trade
    void Label4Click();        // goodbye
};
