// The inventory window.
#pragma once
#include "kit/form.h"

class Tinv : public kit::Form {
    Q_OBJECT
public:
    Tinv() : kit::Form(QStringLiteral("inv")) {}

public slots:
    void FormCreate();
};
extern Tinv *inv;
