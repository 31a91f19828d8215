// The agency office behind the guard: Lara, who has moved here from the
// restaurant entrance, and the deputy director James; a door at the back
// leads to the sages' hall.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/ageni.h"

class Tageni : public kit::Screen<layouts::ageni> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/ageni.h):
    //   Image1        the office
    //   Image2        Lara: the nun's picture from the entrance
    //   Image3        James
    //   SpeedButton1  "Back..."
    //   SpeedButton2  "Enter", the door to the sages
    //   Image4        the poster
    //   XPButton1     "Инвентарь"

public slots:
    void FormCreate();
    void Image1MouseMove();
    void Image3MouseMove();
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void XPButton1Click();
};
