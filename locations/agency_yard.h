// The agency yard: the scared man with the second key, the punk girl, the
// door past the guard once the bar's back room has given it away, and the
// escape countdown that kills the player who lingers after the key.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/agen.h"

class Tagen : public kit::Screen<layouts::agen> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/agen.h):
    //   Image1        the yard
    //   SpeedButton1  "In Cave"
    //   Image2        the scared man
    //   Image3        the punk girl
    //   Label1        "Go!GoGo!..."
    //   SpeedButton2  "Enter", over the doorway
    //   Image4        the bricks
    //   ProgressBar1  the escape bar
    //   Timer1        the escape countdown
    //   XPButton1     "Инвентарь"

    // The escape countdown's Timer1: the first tick comes after the layout's
    // short interval (agen.json), every later tick, and every tick of a later
    // start, after this.
    static constexpr int kEscapeTickMs = 300;

public slots:
    void FormCreate();
    void Image1MouseMove();
    void Image2MouseMove();
    void Image3MouseMove();
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Timer1Timer();
    void XPButton1Click();
};
