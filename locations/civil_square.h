// The square of Civil.
#pragma once
#include "kit/form.h"

class Tcivil : public kit::Form {
    Q_OBJECT
public:
    Tcivil() : kit::Form(QStringLiteral("civil")) {}
};
extern Tcivil *civil;
