// The explosion: one picture over everything, just before the end.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/boom.h"

class Tboom : public kit::Screen<layouts::boom> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/boom.h).
};
