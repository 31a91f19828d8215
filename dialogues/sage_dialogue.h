// The sages' hall: one screen for the sage and the librarian, who is speaking
// being kept in LibrarianMode. The librarian runs a draw for a book, tells how
// the agency began and lends one subject book at a time.
#pragma once
#include "dialogues/dialogue_screen.h"
#include "layouts/Form27.h"

class TForm27 : public kit::Screen<layouts::Form27, DialogueScreen> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/Form27.h):
    //   Label6                                    goodbye
    //   RadioButton1, RadioButton2, RadioButton3  physics, electrical engineering, mechanics
    //   SpeedButton2                              "Взять"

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
};
