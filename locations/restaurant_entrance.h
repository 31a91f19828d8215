// The street in front of the restaurant: Tanya by the door, the nun, and the
// way into the desert once the dwarf has opened it.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"

class Tcan : public kit::Form {
    Q_OBJECT
public:
    Tcan() : kit::Form(QStringLiteral("can")) {}
    kit::Image *Image1;              // the street
    kit::Image *Image2;              // Tanya
    kit::SpeedButton *SpeedButton1;  // "Enter"
    kit::Image *Image3;              // the nun
    kit::SpeedButton *SpeedButton3;  // "В пустыню"
    kit::Image *Image4;              // the puddle
    kit::Image *Image5;              // the rocks
    kit::XPButton *XPButton1;        // "Инвентарь"

public slots:
    void Image1MouseMove();
    void Image2MouseMove();
    void Image3MouseMove();
    void SpeedButton1MouseMove();
    void Image2Click();
    void Image3Click();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void Image4Click();
    void XPButton1Click();

protected:
    void bindControls() override;
};
extern Tcan *can;
