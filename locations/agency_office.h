// The agency office.
#pragma once
#include "kit/form.h"

class Tageni : public kit::Form {
    Q_OBJECT
public:
    Tageni() : kit::Form(QStringLiteral("ageni")) {}

public slots:
    void FormCreate();
};
extern Tageni *ageni;
