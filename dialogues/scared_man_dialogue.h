// The scared man's dialogue.
#pragma once
#include "kit/form.h"

class TForm16 : public kit::Form {
    Q_OBJECT
public:
    TForm16() : kit::Form(QStringLiteral("Form16")) {}
};
extern TForm16 *Form16;
