// The street in front of the restaurant: Tanya by the door, the nun, and the
// way into the desert once the dwarf has opened it.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/can.h"

class Tcan : public kit::Screen<layouts::can> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/can.h):
    //   Image1        the street
    //   Image2        Tanya
    //   SpeedButton1  "Enter"
    //   Image3        the nun
    //   SpeedButton3  "В пустыню"
    //   Image4        the puddle
    //   Image5        the rocks
    //   XPButton1     "Инвентарь"

public slots:
    void Image1MouseMove();
    void Image2MouseMove();
    void Image3MouseMove();
    void SpeedButton1MouseMove();
    void Image2Click();
    void Image3Click();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void Image4Click();
    void XPButton1Click();
};
