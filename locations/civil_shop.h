// The shop of Civil.
#pragma once
#include "kit/form.h"

class Tdfin : public kit::Form {
    Q_OBJECT
public:
    Tdfin() : kit::Form(QStringLiteral("dfin")) {}
};
extern Tdfin *dfin;
