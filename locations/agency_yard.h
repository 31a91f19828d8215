// The agency yard: the scared man with the second key, the punk girl, the
// door past the guard once the bar's back room has given it away, and the
// escape countdown that kills the player who lingers after the key.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"

class Tagen : public kit::Form {
    Q_OBJECT
public:
    Tagen() : kit::Form(QStringLiteral("agen")) {}
    kit::Image *Image1;              // the yard
    kit::SpeedButton *SpeedButton1;  // "In Cave"
    kit::Image *Image2;              // the scared man
    kit::Image *Image3;              // the punk girl
    kit::Label *Label1;              // "Go!GoGo!..."
    kit::SpeedButton *SpeedButton2;  // "Enter", over the doorway
    kit::Image *Image4;              // the bricks
    kit::ProgressBar *ProgressBar1;  // the escape bar
    kit::Timer *Timer1;              // the escape countdown
    kit::XPButton *XPButton1;        // "Инвентарь"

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

protected:
    void bindControls() override;
};
extern Tagen *agen;
