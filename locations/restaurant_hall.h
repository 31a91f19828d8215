// The restaurant hall.
#pragma once
#include "kit/form.h"

class TForm2 : public kit::Form {
    Q_OBJECT
public:
    TForm2() : kit::Form(QStringLiteral("Form2")) {}

public slots:
    void FormCreate();
};
extern TForm2 *Form2;
