// The square of "Цивиль": a sunlit street, a shop that can be entered, three
// more doors that stay shut in the demo, and things to look at.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"

class Tcivil : public kit::Form {
    Q_OBJECT
public:
    Tcivil() : kit::Form(QStringLiteral("civil")) {}
    kit::Image *Image1;              // the street
    kit::SpeedButton *SpeedButton1;  // a door, shut in the demo
    kit::SpeedButton *SpeedButton2;  // a door, shut in the demo
    kit::SpeedButton *SpeedButton3;  // the shop's door
    kit::SpeedButton *SpeedButton4;  // a door, shut in the demo
    kit::Image *Image2;              // the red car
    kit::Image *Image3;              // the crane
    kit::Image *Image4;              // the patch without asphalt
    kit::SpeedButton *SpeedButton5;  // "In Cave"
    kit::XPButton *XPButton1;        // "Инвентарь"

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

protected:
    void bindControls() override;
};
extern Tcivil *civil;
