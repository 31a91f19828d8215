// James, the agency's deputy director, in the office. His first talk can let
// the player past the guard for good and put Civil on the desert map.
#pragma once
#include "dialogues/dialogue_screen.h"
#include "layouts/Form21.h"

class TForm21 : public kit::Screen<layouts::Form21, DialogueScreen> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/Form21.h):
    //   Label5  goodbye

    // The opening for the current stage, written by the office's click on
    // him. From the third talk on nothing is written: the screen shows what
    // it showed last.
    void WriteOpening();

public slots:
    void Label1Click();
    void Label2Click();
    void Label4Click();
    void Label5Click();  // goodbye
    void SpeedButton1Click();
};
