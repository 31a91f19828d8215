// The restaurant entrance.
#pragma once
#include "kit/form.h"

class Tcan : public kit::Form {
    Q_OBJECT
public:
    Tcan() : kit::Form(QStringLiteral("can")) {}
};
extern Tcan *can;
