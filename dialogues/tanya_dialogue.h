// Tanya at the restaurant entrance: she keeps the door, and on a fourth visit
// lends the player the 50 coins that open the way into the desert.
#pragma once
#include "dialogues/dialogue_screen.h"

class TForm7 : public DialogueScreen {
    Q_OBJECT
public:
    TForm7() : DialogueScreen(QStringLiteral("Form7")) {}

    // The opening for the current stage, written by the entrance's Tanya click.
    void WriteOpening();

public slots:
    void Label1Click();
    void Label2Click();
    void Label4Click();
    void SpeedButton1Click();
};
extern TForm7 *Form7;
