// The bar's back room: Vic and his guard, until the plot is out in the open;
// then only the bomb, ticking down.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/barhb.h"

class Tbarhb : public kit::Form, public layouts::barhb {
    Q_OBJECT
public:
    Tbarhb() : kit::Form(QStringLiteral("barhb")), layouts::barhb(this) {}
    // The controls are members made from the layout (layouts/barhb.h):
    //   Image1        the room: the storeroom's picture
    //   Image2        Vic: his picture from the hall
    //   Image3        the guard
    //   Image4        the bomb
    //   Label1        the countdown
    //   Label2        what the player set off
    //   Label3        the countdown on the bomb's display
    //   SpeedButton1  "Exit"
    //   XPButton1     "Инвентарь"
    //   Timer1        the bomb

public slots:
    void FormCreate();
    void FormShow();
    void Image1MouseMove();
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void Image4MouseMove();
    void Timer1Timer();
    void SpeedButton1Click();
    void XPButton1Click();
};
extern Tbarhb *barhb;
