// The agency office behind the guard: Lara, who has moved here from the
// restaurant entrance, and the deputy director James; a door at the back
// leads to the sages' hall.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"

class Tageni : public kit::Form {
    Q_OBJECT
public:
    Tageni() : kit::Form(QStringLiteral("ageni")) {}
    kit::Image *Image1;              // the office
    kit::Image *Image2;              // Lara: the nun's picture from the entrance
    kit::Image *Image3;              // James
    kit::SpeedButton *SpeedButton1;  // "Back..."
    kit::SpeedButton *SpeedButton2;  // "Enter", the door to the sages
    kit::Image *Image4;              // the poster
    kit::XPButton *XPButton1;        // "Инвентарь"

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

protected:
    void bindControls() override;
};
extern Tageni *ageni;
