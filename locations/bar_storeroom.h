// The bar's storeroom: the cupboard with the agency staff card, and the door
// to the back room that only the agency key opens.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"

class Tbarh2 : public kit::Form {
    Q_OBJECT
public:
    Tbarh2() : kit::Form(QStringLiteral("barh2")) {}
    kit::Image *Image1;              // the room
    kit::Image *Image2;              // the cupboard
    kit::SpeedButton *SpeedButton1;  // "Enter": the back room's door
    kit::SpeedButton *SpeedButton2;  // "Go Back"
    kit::XPButton *XPButton1;        // "Инвентарь"

public slots:
    void Image1MouseMove();
    void Image2MouseMove();
    void SpeedButton1MouseMove();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Image2Click();
    void XPButton1Click();

protected:
    void bindControls() override;
};
extern Tbarh2 *barh2;
