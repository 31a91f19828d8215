// The sages' hall behind the office: four hooded figures at a long table. The
// sage and the librarian talk through one dialogue screen; one figure snores.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/muin.h"

class Tmuin : public kit::Screen<layouts::muin> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/muin.h):
    //   Image1        the hall
    //   Image2        the banner
    //   Image3        the safe
    //   Image4        the sage, second from the left
    //   Image5        the librarian, rightmost
    //   Image6        the sleeper, leftmost
    //   SpeedButton1  "Back"
    //   XPButton1     "Инвентарь"

public slots:
    void FormCreate();
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void Image5Click();
    void Image6Click();
    void SpeedButton1Click();
    void XPButton1Click();
};
