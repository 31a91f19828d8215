// The dwarf's dialogue.
#pragma once
#include "kit/form.h"

class TForm3 : public kit::Form {
    Q_OBJECT
public:
    TForm3() : kit::Form(QStringLiteral("Form3")) {}
};
extern TForm3 *Form3;
