// The sages' hall behind the office: four hooded figures at a long table. The
// sage and the librarian talk through one dialogue screen; one figure snores.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"

class Tmuin : public kit::Form {
    Q_OBJECT
public:
    Tmuin() : kit::Form(QStringLiteral("muin")) {}
    kit::Image *Image1;              // the hall
    kit::Image *Image2;              // the banner
    kit::Image *Image3;              // the safe
    kit::Image *Image4;              // the sage, second from the left
    kit::Image *Image5;              // the librarian, rightmost
    kit::Image *Image6;              // the sleeper, leftmost
    kit::SpeedButton *SpeedButton1;  // "Back"
    kit::XPButton *XPButton1;        // "Инвентарь"

public slots:
    void FormCreate();
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void Image5Click();
    void Image6Click();
    void SpeedButton1Click();
    void XPButton1Click();

protected:
    void bindControls() override;
};
extern Tmuin *muin;
