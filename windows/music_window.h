// The music window.
#pragma once
#include "kit/form.h"

class Tmusic : public kit::Form {
    Q_OBJECT
public:
    Tmusic() : kit::Form(QStringLiteral("music")) {}
};
extern Tmusic *music;
