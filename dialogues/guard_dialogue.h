// The agency guard's dialogue.
#pragma once
#include "kit/form.h"

class TForm19 : public kit::Form {
    Q_OBJECT
public:
    TForm19() : kit::Form(QStringLiteral("Form19")) {}
};
extern TForm19 *Form19;
