// James, the agency's deputy director, in the office. His first talk can let
// the player past the guard for good and put Civil on the desert map.
#pragma once
#include "dialogues/dialogue_screen.h"

class TForm21 : public DialogueScreen {
    Q_OBJECT
public:
    TForm21() : DialogueScreen(QStringLiteral("Form21")) {}
    kit::Label *Label5;  // goodbye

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

protected:
    void bindControls() override
    {
        DialogueScreen::bindControls();
        bind(Label5, "Label5");
    }
};
extern TForm21 *Form21;
