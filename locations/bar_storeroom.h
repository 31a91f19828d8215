// The bar's storeroom: the cupboard with the agency staff card, and the door
// to the back room that only the agency key opens.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/barh2.h"

class Tbarh2 : public kit::Screen<layouts::barh2> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/barh2.h):
    //   Image1        the room
    //   Image2        the cupboard
    //   SpeedButton1  "Enter": the back room's door
    //   SpeedButton2  "Go Back"
    //   XPButton1     "Инвентарь"

public slots:
    void Image1MouseMove();
    void Image2MouseMove();
    void SpeedButton1MouseMove();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Image2Click();
    void XPButton1Click();
};
