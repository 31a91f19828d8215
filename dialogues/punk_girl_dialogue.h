// The punk girl in the agency yard: she sings instead of answering, and
// nothing she says changes anything.
#pragma once
#include "dialogues/dialogue_screen.h"
#include "layouts/Form25.h"

class TForm25 : public DialogueScreen, public layouts::Form25 {
    Q_OBJECT
public:
    TForm25() : DialogueScreen(QStringLiteral("Form25")), layouts::Form25(this) {}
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
extern TForm25 *Form25;
