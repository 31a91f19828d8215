// James, the agency's deputy director, in the office. His first talk can let
// the player past the guard for good and put Civil on the desert map.
#pragma once
#include "dialogues/dialogue_screen.h"
#include "layouts/Form21.h"

class TForm21 : public DialogueScreen, public layouts::Form21 {
    Q_OBJECT
public:
    TForm21() : DialogueScreen(QStringLiteral("Form21")), layouts::Form21(this) {}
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
extern TForm21 *Form21;
