// The sages' hall: one screen for the sage and the librarian, who is speaking
// being kept in LibrarianMode. The librarian runs a draw for a book, tells how
// the agency began and lends one subject book at a time.
#pragma once
#include "dialogues/dialogue_screen.h"

class TForm27 : public DialogueScreen {
    Q_OBJECT
public:
    TForm27() : DialogueScreen(QStringLiteral("Form27")) {}
    kit::Label *Label6;  // goodbye
    kit::RadioButton *RadioButton1, *RadioButton2, *RadioButton3;  // physics, electrical engineering, mechanics
    kit::SpeedButton *SpeedButton2;  // "Взять"

    // The openings written by the hall's clicks on the sage and the librarian.
    void WriteSageOpening();
    void WriteLibrarianOpening();

public slots:
    void Label1Click();
    void Label2Click();
    void Label4Click();
    void Label6Click();  // goodbye
    void SpeedButton2Click();
    void Image1Click();  // the portrait

protected:
    void bindControls() override
    {
        DialogueScreen::bindControls();
        bind(Label6, "Label6");
        bind(RadioButton1, "RadioButton1");
        bind(RadioButton2, "RadioButton2");
        bind(RadioButton3, "RadioButton3");
        bind(SpeedButton2, "SpeedButton2");
    }
};
extern TForm27 *Form27;
