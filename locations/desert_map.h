// The desert map: the hub between the places, with timed trips.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"

class Tpust : public kit::Form {
    Q_OBJECT
public:
    Tpust() : kit::Form(QStringLiteral("pust")) {}
    kit::SpeedButton *SpeedButton5;  // "!": the overheard plot

protected:
    void bindControls() override { bind(SpeedButton5, "SpeedButton5"); }
};
extern Tpust *pust;
