// The bar storeroom.
#pragma once
#include "kit/form.h"

class Tbarh2 : public kit::Form {
    Q_OBJECT
public:
    Tbarh2() : kit::Form(QStringLiteral("barh2")) {}
};
extern Tbarh2 *barh2;
