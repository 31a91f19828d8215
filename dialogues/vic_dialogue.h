// Vic, the fat man of the bar: all honey in the hall, hostile once the player
// has looked round his back room; the player's rude last word there is the
// flight from the bar, which arms the bomb.
#pragma once
#include "dialogues/dialogue_screen.h"
#include "layouts/Form13.h"

class TForm13 : public kit::Screen<layouts::Form13, DialogueScreen> {
    Q_OBJECT
public:
    // Label4 and Label5 share one place: the goodbye Label5 until the back
    // room has been looked at, the flight Label4 from then on.
    // The controls are members made from the layout (layouts/Form13.h).

    // The opening written by the bar hall's Vic click.
    void WriteHallOpening();
    // The opening written by the back room's Vic click.
    void WriteBackRoomOpening();

public slots:
    void Label1Click();
    void Label2Click();
    void SpeedButton1Click();
    void Label4Click();  // the flight
    void Label5Click();  // goodbye
};
