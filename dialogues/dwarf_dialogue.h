// The dwarf in the restaurant hall: a grumpy local who sends the player to
// Dick, and once the loan is taken, to the bar for work.
#pragma once
#include "dialogues/dialogue_screen.h"
#include "layouts/Form3.h"

class TForm3 : public kit::Screen<layouts::Form3, DialogueScreen> {
    Q_OBJECT
public:
    // The opening for the current stage, written by the hall's dwarf click.
    void WriteOpening();

public slots:
    void Label1Click();
    void Label2Click();
    void Label4Click();
    void SpeedButton1Click();
};
