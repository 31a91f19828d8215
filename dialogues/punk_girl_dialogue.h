// The punk girl in the agency yard: she sings instead of answering, and
// nothing she says changes anything.
#pragma once
#include "dialogues/dialogue_screen.h"
#include "layouts/Form25.h"

class TForm25 : public kit::Screen<layouts::Form25, DialogueScreen> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/Form25.h):
    //   Label5  goodbye

    // The opening written by the yard's click on her, the same on every visit.
    void WriteOpening();

public slots:
    void Label1Click();
    void Label2Click();
    void Label4Click();
    void Label5Click();
};
