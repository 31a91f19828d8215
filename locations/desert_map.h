// The desert map: the hub between the places. A trip fills the progress bar
// tick by tick while the map ignores all clicks; coins turn up on the way to
// the restaurant and to Civil, and the way to the bar hurts.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/pust.h"

class Tpust : public kit::Screen<layouts::pust> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/pust.h):
    //   Image1                          the sand
    //   Label1, Label2, Label3, Label4  restaurant, bar, agency, Civil
    //   SpeedButton1                    to the restaurant
    //   SpeedButton2                    to the agency
    //   SpeedButton3                    to the bar
    //   SpeedButton4                    to Civil
    //   Image2                          the player's marker
    //   Label5                          "На месте..." / "В пути..."
    //   ProgressBar1                    the trip under way
    //   SpeedButton5                    "!": the overheard plot
    //   SpeedButton6                    the ruined "Кохла", a name only
    //   Timer1, Timer2, Timer3, Timer4  restaurant, bar, agency, Civil

    // A trip's timer: the first tick comes after the layout's interval
    // (pust.json), every later tick, and every tick of a later trip, after these.
    static constexpr int kRestaurantTripTickMs = 500;
    static constexpr int kBarTripTickMs = 500;
    static constexpr int kAgencyTripTickMs = 500;
    static constexpr int kCivilTripTickMs = 900;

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
