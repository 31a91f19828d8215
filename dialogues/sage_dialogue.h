// The sage's and the librarian's dialogue.
#pragma once
#include "kit/form.h"

class TForm27 : public kit::Form {
    Q_OBJECT
public:
    TForm27() : kit::Form(QStringLiteral("Form27")) {}
};
extern TForm27 *Form27;
