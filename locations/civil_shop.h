// The shop of "Цивиль": a friendly shopkeeper who has nothing to say in the
// demo, a shelf of junk, a calculating machine and a door that stays shut.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"

class Tdfin : public kit::Form {
    Q_OBJECT
public:
    Tdfin() : kit::Form(QStringLiteral("dfin")) {}
    kit::Image *Image1;              // the shop
    kit::Image *Image2;              // the shopkeeper
    kit::Image *Image3;              // the calculating machine
    kit::Image *Image4;              // the shelf
    kit::SpeedButton *SpeedButton1;  // "Enter", shut in the demo
    kit::Image *Image5;              // a spot with the hand and nothing more
    kit::SpeedButton *SpeedButton2;  // "Back"
    kit::XPButton *XPButton1;        // "Инвентарь"

public slots:
    void Image1MouseMove();
    void Image2MouseMove();
    void Image3Click();
    void Image4Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void XPButton1Click();

protected:
    void bindControls() override;
};
extern Tdfin *dfin;
