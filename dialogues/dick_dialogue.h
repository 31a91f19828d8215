// Dick's dialogue.
#pragma once
#include "dialogues/dialogue_screen.h"

class TForm4 : public DialogueScreen {
    Q_OBJECT
public:
    TForm4() : DialogueScreen(QStringLiteral("Form4")) {}
    void WriteOpening() {}

public slots:
    void Label1Click() {}
    void Label2Click() {}
    void Label4Click() {}
    void SpeedButton1Click() {}
};
extern TForm4 *Form4;
