// The bar "Хлам": Bill the waiter and Vic; the way back to the map and on to
// the storeroom.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"

class Tbarh : public kit::Form {
    Q_OBJECT
public:
    Tbarh() : kit::Form(QStringLiteral("barh")) {}
    kit::Image *Image1;              // the bar
    kit::SpeedButton *SpeedButton1;  // "In Cave"
    kit::Image *Image2;              // Bill
    kit::Image *Image3;              // Vic
    kit::SpeedButton *SpeedButton2;  // ">>" to the storeroom
    kit::Image *Image4;              // the table
    kit::Image *Image5;              // the stools
    kit::XPButton *XPButton1;        // "Инвентарь"

public slots:
    void Image1MouseMove();
    void Image2MouseMove();
    void Image3MouseMove();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void Image5Click();
    void XPButton1Click();

protected:
    void bindControls() override;
};
extern Tbarh *barh;
