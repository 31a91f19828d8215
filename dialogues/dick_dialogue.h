// Dick in the restaurant hall: a courier who can get medicine. He sends the
// player to find money, and sells him the medkit once he has more than 30 coins.
#pragma once
#include "dialogues/dialogue_screen.h"

class TForm4 : public DialogueScreen {
    Q_OBJECT
public:
    TForm4() : DialogueScreen(QStringLiteral("Form4")) {}

    // The opening for the current stage, written by the hall's Dick click.
    void WriteOpening();

public slots:
    void Label1Click();
    void Label2Click();
    void Label4Click();
    void SpeedButton1Click();
};
extern TForm4 *Form4;
