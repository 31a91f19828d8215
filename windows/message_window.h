// The small shared text window: examine lines and short status lines collect
// in its list until the player presses its OK.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/mess.h"

class Tmess : public kit::Form, public layouts::mess {
    Q_OBJECT
public:
    Tmess() : kit::Form(QStringLiteral("mess")), layouts::mess(this) {}
    // The controls are members made from the layout (layouts/mess.h).

public slots:
    void SpeedButton1Click();
};
extern Tmess *mess;
