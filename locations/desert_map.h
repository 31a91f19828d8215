// The desert map: the hub between the places. A trip fills the progress bar
// tick by tick while the map ignores all clicks; coins turn up on the way to
// the restaurant and to Civil, and the way to the bar hurts.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/pust.h"

class Tpust : public kit::Form, public layouts::pust {
    Q_OBJECT
public:
    Tpust() : kit::Form(QStringLiteral("pust")), layouts::pust(this) {}
    // The controls are members made from the layout (layouts/pust.h):
    //   Image1                          the sand
    //   Label1, Label2, Label3, Label4  restaurant, bar, agency, Civil
    //   SpeedButton1                    to the restaurant
    //   SpeedButton2                    to the agency
    //   SpeedButton3                    to the bar
    //   SpeedButton4                    to Civil
    //   Image2                          the player's marker
    //   Label5                          "На месте..." / "В пути..."
    //   SpeedButton5                    "!": the overheard plot
    //   SpeedButton6                    the ruined "Кохла", a name only
    //   Timer1, Timer2, Timer3, Timer4  restaurant, bar, agency, Civil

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
};
extern Tpust *pust;
