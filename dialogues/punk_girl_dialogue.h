// The punk girl in the agency yard: she sings instead of answering, and
// nothing she says changes anything.
#pragma once
#include "dialogues/dialogue_screen.h"

class TForm25 : public DialogueScreen {
    Q_OBJECT
public:
    TForm25() : DialogueScreen(QStringLiteral("Form25")) {}
    kit::Label *Label5;  // goodbye

    // The opening written by the yard's click on her, the same on every visit.
    void WriteOpening();

public slots:
    void Label1Click();
    void Label2Click();
    void Label4Click();
    void Label5Click();

protected:
    void bindControls() override
    {
        DialogueScreen::bindControls();
        bind(Label5, "Label5");
    }
};
extern TForm25 *Form25;
