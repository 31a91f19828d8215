// The desert map.
#pragma once
#include "kit/form.h"

class Tpust : public kit::Form {
    Q_OBJECT
public:
    Tpust() : kit::Form(QStringLiteral("pust")) {}
};
extern Tpust *pust;
