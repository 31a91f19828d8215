// The inventory: money, health and twelve item slots. Other screens write
// its labels and slot captions when they change what the player holds.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/inv.h"

class Tinv : public kit::Screen<layouts::inv> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/inv.h):
    //   Image1                                                      the frame
    //   XPLabel1, XPLabel2, XPLabel3, XPLabel4                      "Money: ", money, "Health: ", health
    //   SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5      medkit, brooch, key, key 2
    //   SpeedButton6, SpeedButton8, SpeedButton9, SpeedButton10     card, wires, spare, book
    //   SpeedButton11, SpeedButton12, SpeedButton13, SpeedButton14  spare, spare, tape, textbook
    //   SpeedButton7, SpeedButton15, SpeedButton1                   Save, Load, Exit

public slots:
    void FormCreate();
    void FormActivate();
    void FormClose();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton10Click();
    void SpeedButton13Click();
    void SpeedButton15Click();

private:
    void RefreshCaptions();
};
