// James's dialogue.
#pragma once
#include "kit/form.h"

class TForm21 : public kit::Form {
    Q_OBJECT
public:
    TForm21() : kit::Form(QStringLiteral("Form21")) {}
};
extern TForm21 *Form21;
