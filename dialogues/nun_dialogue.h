// The nun's dialogue.
#pragma once
#include "kit/form.h"

class TForm8 : public kit::Form {
    Q_OBJECT
public:
    TForm8() : kit::Form(QStringLiteral("Form8")) {}
};
extern TForm8 *Form8;
