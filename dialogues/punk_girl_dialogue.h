// The punk girl's dialogue.
#pragma once
#include "kit/form.h"

class TForm25 : public kit::Form {
    Q_OBJECT
public:
    TForm25() : kit::Form(QStringLiteral("Form25")) {}
};
extern TForm25 *Form25;
