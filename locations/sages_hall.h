// The sages' hall.
#pragma once
#include "kit/form.h"

class Tmuin : public kit::Form {
    Q_OBJECT
public:
    Tmuin() : kit::Form(QStringLiteral("muin")) {}

public slots:
    void FormCreate();
};
extern Tmuin *muin;
