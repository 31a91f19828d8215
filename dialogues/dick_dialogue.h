// Dick in the restaurant hall: a courier who can get medicine. He sends the
// player to find money, and sells him the medkit once he has more than 30 coins.
#pragma once
#include "dialogues/dialogue_screen.h"
#include "layouts/Form4.h"

class TForm4 : public kit::Screen<layouts::Form4, DialogueScreen> {
    Q_OBJECT
public:
    // The opening for the current stage, written by the hall's Dick click.
    void WriteOpening();

public slots:
    void Label1Click();
    void Label2Click();
    void Label4Click();
    void SpeedButton1Click();
};
