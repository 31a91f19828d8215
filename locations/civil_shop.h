// The shop of "Цивиль": a friendly shopkeeper who has nothing to say in the
// demo, a shelf of junk, a calculating machine and a door that stays shut.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/dfin.h"

class Tdfin : public kit::Screen<layouts::dfin> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/dfin.h):
    //   Image1        the shop
    //   Image2        the shopkeeper
    //   Image3        the calculating machine
    //   Image4        the shelf
    //   SpeedButton1  "Enter", shut in the demo
    //   Image5        a spot with the hand and nothing more
    //   SpeedButton2  "Back"
    //   XPButton1     "Инвентарь"

public slots:
    void Image1MouseMove();
    void Image2MouseMove();
    void Image3Click();
    void Image4Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void XPButton1Click();
};
