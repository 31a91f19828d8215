// The agency guard at the yard's door: he wants the pass phrase and offers it
// among four look-alikes. His demand and the six answers are fixed with the
// screen and never change; only his replies replace the demand.
#pragma once
#include "dialogues/dialogue_screen.h"
#include "layouts/Form19.h"

class TForm19 : public kit::Screen<layouts::Form19, DialogueScreen> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/Form19.h):
    //   Label6, Label7, Label8  third and fourth look-alikes, the card claim

public slots:
    void Label1Click();  // first look-alike
    void Label2Click();  // second look-alike
    void Label4Click();  // the right phrase
    void Label6Click();  // third look-alike
    void Label7Click();  // fourth look-alike and the card claim
    void SpeedButton1Click();

protected:
    void layoutLoaded() override;
};
