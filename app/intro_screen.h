// The intro video screen.
#pragma once
#include "kit/form.h"

class Tvideo : public kit::Form {
    Q_OBJECT
public:
    Tvideo() : kit::Form(QStringLiteral("video")) {}
};
extern Tvideo *video;
