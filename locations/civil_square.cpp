/*
 * Gives the square's sights and shut doors their fixed texts and leads to the shop, the inventory
 * or the map. Only the way to the map hides the square.
 */
#include "locations/civil_square.h"

#include "kit/application.h"
#include "locations/civil_shop.h"
#include "locations/desert_map.h"
#include "locations/location_patterns.h"
#include "windows/inventory.h"

namespace {
// Shared by the three shut doors, so a change here alters all three notices.
const QString kDemo = QStringLiteral("Not requires in Demo Version!!!");
}

void Tcivil::Image1MouseMove() { HoverHint(Image1, QStringLiteral("Красивое место!")); }

void Tcivil::Image2Click() { Examine(QStringLiteral("Никуда она не поедет!")); }

void Tcivil::Image3Click() { Examine(QStringLiteral("Кран хороший, возиться долго!")); }

void Tcivil::Image4Click() { Examine(QStringLiteral("Нет асфальта и всё!")); }

void Tcivil::SpeedButton1Click() { kit::Application::notice(kDemo); }

void Tcivil::SpeedButton2Click() { kit::Application::notice(kDemo); }

// The square stays open beneath the shop.
void Tcivil::SpeedButton3Click() { dfin->Show(); }

void Tcivil::SpeedButton4Click() { kit::Application::notice(kDemo); }

void Tcivil::SpeedButton5Click()
{
    Hide();
    pust->Show();
}

void Tcivil::XPButton1Click() { inv->Show(); }
