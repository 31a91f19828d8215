// Bill's dialogue.
#pragma once
#include "kit/form.h"

class TForm12 : public kit::Form {
    Q_OBJECT
public:
    TForm12() : kit::Form(QStringLiteral("Form12")) {}

public slots:
    void FormCreate();
};
extern TForm12 *Form12;
