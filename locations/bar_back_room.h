// The bar back room.
#pragma once
#include "kit/form.h"

class Tbarhb : public kit::Form {
    Q_OBJECT
public:
    Tbarhb() : kit::Form(QStringLiteral("barhb")) {}
};
extern Tbarhb *barhb;
