// Layouts are data: each screen's window settings and its controls, in
// painting order, with every position, caption, font, colour, picture and the
// names of the handlers wired to their events. A layout that names an unknown
// handler, control kind, property or picture fails loudly.
#pragma once
#include <QString>

namespace kit {

class Form;

class LayoutLoader {
public:
    static void load(Form *form, const QString &resource);
};

}  // namespace kit
