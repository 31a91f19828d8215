// Dick's dialogue.
#pragma once
#include "kit/form.h"

class TForm4 : public kit::Form {
    Q_OBJECT
public:
    TForm4() : kit::Form(QStringLiteral("Form4")) {}
};
extern TForm4 *Form4;
