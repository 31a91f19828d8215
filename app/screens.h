// The game's screens, made at build time from the table in app/screens.table:
// one line there per screen, in the order the start-up creates them.
#pragma once
#include <QByteArray>
#include <QStringList>

namespace kit {
class Form;
}

namespace screens {

// Creates every screen in the table's order, each instance set before its
// create handler runs; stops when the program ended during start-up.
void createAll();

// The instance names, in the table's order.
QStringList instanceNames();

// A new screen of the class named (TForm2), its layout not loaded; null for a
// class the table does not name.
kit::Form *makeUnloaded(const QByteArray &className);

}  // namespace screens
