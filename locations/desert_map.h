// The desert map: the hub between the places. A trip fills the progress bar
// tick by tick while the map ignores all clicks; coins turn up on the way to
// the restaurant and to Civil, and the way to the bar hurts.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"

class Tpust : public kit::Form {
    Q_OBJECT
public:
    Tpust() : kit::Form(QStringLiteral("pust")) {}
    kit::Image *Image1;                    // the sand
    kit::Label *Label1, *Label2, *Label3, *Label4;  // restaurant, bar, agency, Civil
    kit::SpeedButton *SpeedButton1;        // to the restaurant
    kit::SpeedButton *SpeedButton2;        // to the agency
    kit::SpeedButton *SpeedButton3;        // to the bar
    kit::SpeedButton *SpeedButton4;        // to Civil
    kit::Image *Image2;                    // the player's marker
    kit::Label *Label5;                    // "На месте..." / "В пути..."
    kit::SpeedButton *SpeedButton5;        // "!": the overheard plot
    kit::SpeedButton *SpeedButton6;        // the ruined "Кохла", a name only
    kit::ProgressBar *ProgressBar1;
    kit::Timer *Timer1, *Timer2, *Timer3, *Timer4;  // restaurant, bar, agency, Civil

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();

protected:
    void bindControls() override;
};
extern Tpust *pust;
