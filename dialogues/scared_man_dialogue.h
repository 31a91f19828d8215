// The scared man in the agency yard: he pushes the second key on the player,
// later hands out wires and tape, and his goodbye sets the yard's escape
// countdown going.
#pragma once
#include "dialogues/dialogue_screen.h"
#include "layouts/Form16.h"

class TForm16 : public kit::Screen<layouts::Form16, DialogueScreen> {
    Q_OBJECT
public:
    // The opening written by the yard's click on him: the first one, replaced
    // by the second once Vic has been exposed.
    void WriteOpening();

public slots:
    void Label1Click();
    void Label2Click();
    void Label4Click();  // goodbye
    void SpeedButton1Click();
};
