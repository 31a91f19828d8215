// Tanya's dialogue.
#pragma once
#include "dialogues/dialogue_screen.h"

class TForm7 : public DialogueScreen {
    Q_OBJECT
public:
    TForm7() : DialogueScreen(QStringLiteral("Form7")) {}
    void WriteOpening() {}

public slots:
    void Label1Click() {}
    void Label2Click() {}
    void Label4Click() {}
    void SpeedButton1Click() {}
};
extern TForm7 *Form7;
