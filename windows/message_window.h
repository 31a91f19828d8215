// The small shared text window: examine lines and short status lines collect
// in its list until the player presses its OK.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/mess.h"

class Tmess : public kit::Screen<layouts::mess> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/mess.h).

public slots:
    void SpeedButton1Click();
};
