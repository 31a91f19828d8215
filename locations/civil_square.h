// The square of "Цивиль": a sunlit street, a shop that can be entered, three
// more doors that stay shut in the demo, and things to look at.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/civil.h"

class Tcivil : public kit::Screen<layouts::civil> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/civil.h):
    //   Image1        the street
    //   SpeedButton1  a door, shut in the demo
    //   SpeedButton2  a door, shut in the demo
    //   SpeedButton3  the shop's door
    //   SpeedButton4  a door, shut in the demo
    //   Image2        the red car
    //   Image3        the crane
    //   Image4        the patch without asphalt
    //   SpeedButton5  "In Cave"
    //   XPButton1     "Инвентарь"

public slots:
    void Image1MouseMove();
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void XPButton1Click();
};
