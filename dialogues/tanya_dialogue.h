// Tanya at the restaurant entrance: she keeps the door, and on a fourth visit
// lends the player the 50 coins that open the way into the desert.
#pragma once
#include "dialogues/dialogue_screen.h"
#include "layouts/Form7.h"

class TForm7 : public kit::Screen<layouts::Form7, DialogueScreen> {
    Q_OBJECT
public:
    // The opening for the current stage, written by the entrance's Tanya click.
    void WriteOpening();

public slots:
    void Label1Click();
    void Label2Click();
    void Label4Click();
    void SpeedButton1Click();
};
