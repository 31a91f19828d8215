/*
 * Answers clicks and mouse moves in the shop with fixed texts; no game state is read or changed
 * here.
 */
#include "locations/civil_shop.h"

#include "kit/application.h"
#include "locations/civil_square.h"
#include "locations/location_patterns.h"
#include "windows/inventory.h"
#include "windows/message_window.h"

void Tdfin::Image1MouseMove() { HoverHint(Image1, QStringLiteral("Прятная лавчушка!")); }

void Tdfin::Image2MouseMove() { HoverHint(Image2, QStringLiteral("Приятный мужичек!")); }

void Tdfin::Image4Click() { Examine(QStringLiteral("Полка с хламом!")); }

void Tdfin::Image3Click()
{
    mess->Show();
    // One phrase split over two rows of the message list, so the order of the calls matters.
    mess->meme->AddItem(QStringLiteral("Счётная машинка-"));
    mess->meme->AddItem(QStringLiteral("типа ЭВМ"));
}

void Tdfin::SpeedButton1Click() { kit::Application::notice(QStringLiteral("Not requires in Demo Version!!!")); }

// The shop stays open beneath the square.
void Tdfin::SpeedButton2Click() { civil->Show(); }

void Tdfin::XPButton1Click() { inv->Show(); }
