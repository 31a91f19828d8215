// Vic's dialogue.
#pragma once
#include "kit/form.h"

class TForm13 : public kit::Form {
    Q_OBJECT
public:
    TForm13() : kit::Form(QStringLiteral("Form13")) {}
};
extern TForm13 *Form13;
