// The explosion picture.
#pragma once
#include "kit/form.h"

class Tboom : public kit::Form {
    Q_OBJECT
public:
    Tboom() : kit::Form(QStringLiteral("boom")) {}
};
extern Tboom *boom;
