// The bar hall.
#pragma once
#include "kit/form.h"

class Tbarh : public kit::Form {
    Q_OBJECT
public:
    Tbarh() : kit::Form(QStringLiteral("barh")) {}
};
extern Tbarh *barh;
