// The nun at the restaurant entrance, later the agent Lara in the agency
// office. Her screen holds the one stored copy of the dialogue footer.
#pragma once
#include "dialogues/dialogue_screen.h"
#include "layouts/Form8.h"

class TForm8 : public kit::Screen<layouts::Form8, DialogueScreen> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/Form8.h):
    //   SpeedButton2  a second trade spot over the first

    // The opening written by the entrance's nun click.
    void WriteEntranceOpening();
    // The opening written by the office's Lara click.
    void WriteOfficeOpening();

public slots:
    void Label1Click();
    void Label2Click();
    void Label4Click();
    void SpeedButton1Click();  // both trade spots
};
