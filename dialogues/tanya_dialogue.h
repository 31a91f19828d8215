// Tanya's dialogue.
#pragma once
#include "kit/form.h"

class TForm7 : public kit::Form {
    Q_OBJECT
public:
    TForm7() : kit::Form(QStringLiteral("Form7")) {}
};
extern TForm7 *Form7;
