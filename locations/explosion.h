// The explosion: one picture over everything, just before the end.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"

class Tboom : public kit::Form {
    Q_OBJECT
public:
    Tboom() : kit::Form(QStringLiteral("boom")) {}
    kit::Image *Image1;

protected:
    void bindControls() override { bind(Image1, "Image1"); }
};
extern Tboom *boom;
