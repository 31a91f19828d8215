// The message window.
#pragma once
#include "kit/form.h"

class Tmess : public kit::Form {
    Q_OBJECT
public:
    Tmess() : kit::Form(QStringLiteral("mess")) {}
};
extern Tmess *mess;
