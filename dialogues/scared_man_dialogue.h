// The scared man in the agency yard: he pushes the second key on the player,
// later hands out wires and tape, and his goodbye sets the yard's escape
// countdown going.
#pragma once
#include "dialogues/dialogue_screen.h"

class TForm16 : public DialogueScreen {
    Q_OBJECT
public:
    TForm16() : DialogueScreen(QStringLiteral("Form16")) {}

    // The opening written by the yard's click on him: the first one, replaced
    // by the second once Vic has been exposed.
    void WriteOpening();

public slots:
    void Label1Click();
    void Label2Click();
    void Label4Click();  // goodbye
    void SpeedButton1Click();
};
extern TForm16 *Form16;
