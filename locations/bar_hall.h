// The bar "Хлам": Bill the waiter and Vic; the way back to the map and on to
// the storeroom.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/barh.h"

class Tbarh : public kit::Screen<layouts::barh> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/barh.h):
    //   Image1        the bar
    //   SpeedButton1  "In Cave"
    //   Image2        Bill
    //   Image3        Vic
    //   SpeedButton2  ">>" to the storeroom
    //   Image4        the table
    //   Image5        the stools
    //   XPButton1     "Инвентарь"

public slots:
    void Image1MouseMove();
    void Image2MouseMove();
    void Image3MouseMove();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void Image5Click();
    void XPButton1Click();
};
