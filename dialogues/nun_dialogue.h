// The nun at the restaurant entrance, later the agent Lara in the agency
// office. Her screen holds the one stored copy of the dialogue footer.
#pragma once
#include "dialogues/dialogue_screen.h"

class TForm8 : public DialogueScreen {
    Q_OBJECT
public:
    TForm8() : DialogueScreen(QStringLiteral("Form8")) {}
    kit::SpeedButton *SpeedButton2;  // a second trade spot over the first

    // The opening written by the entrance's nun click.
    void WriteEntranceOpening();
    // The opening written by the office's Lara click.
    void WriteOfficeOpening();

public slots:
    void Label1Click();
    void Label2Click();
    void Label4Click();
    void SpeedButton1Click();  // both trade spots

protected:
    void bindControls() override
    {
        DialogueScreen::bindControls();
        bind(SpeedButton2, "SpeedButton2");
    }
};
extern TForm8 *Form8;
