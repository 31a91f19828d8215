// The bar's back room: Vic and his guard, until the plot is out in the open;
// then only the bomb, ticking down.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"

class Tbarhb : public kit::Form {
    Q_OBJECT
public:
    Tbarhb() : kit::Form(QStringLiteral("barhb")) {}
    kit::Image *Image1;              // the room: the storeroom's picture
    kit::Image *Image2;              // Vic: his picture from the hall
    kit::Image *Image3;              // the guard
    kit::Image *Image4;              // the bomb
    kit::Label *Label1;              // the countdown
    kit::Label *Label2;              // what the player set off
    kit::SpeedButton *SpeedButton1;  // "Exit"
    kit::XPButton *XPButton1;        // "Инвентарь"
    kit::Timer *Timer1;              // the bomb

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

protected:
    void bindControls() override;
};
extern Tbarhb *barhb;
