/*
 * The sage and the librarian share the dialogue screen Form27, and LibrarianMode tells which was
 * clicked last: 1 for the sage, 2 for the librarian, 0 before either.
 */
#include "locations/sages_hall.h"

#include "dialogues/sage_dialogue.h"
#include "kit/application.h"
#include "locations/agency_office.h"
#include "locations/location_patterns.h"
#include "state/game_state.h"
#include "windows/inventory.h"

void Tmuin::FormCreate()
{
    LibrarianMode = 0;
}

void Tmuin::Image2Click() { Examine(QStringLiteral("Вступайте в ряды агентов!")); }

void Tmuin::Image3Click() { kit::Application::notice(QStringLiteral("Not requires in Demo Version!!!")); }

void Tmuin::Image4Click()
{
    Form27->Show();
    // Show still runs with the mode of the previous talk; the new one is in place before the
    // opening is written.
    LibrarianMode = 1;
    Form27->WriteSageOpening();
}

void Tmuin::Image5Click()
{
    Form27->Show();
    LibrarianMode = 2;
    Form27->WriteLibrarianOpening();
}

void Tmuin::Image6Click() { kit::Application::notice(QStringLiteral("Вы слышите легкий храп...")); }

// The hall is never hidden: it stays open beneath the office.
void Tmuin::SpeedButton1Click() { ageni->Show(); }

void Tmuin::XPButton1Click() { inv->Show(); }
