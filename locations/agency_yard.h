// The agency yard.
#pragma once
#include "kit/form.h"

class Tagen : public kit::Form {
    Q_OBJECT
public:
    Tagen() : kit::Form(QStringLiteral("agen")) {}

public slots:
    void FormCreate();
};
extern Tagen *agen;
