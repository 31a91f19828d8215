/*
 * Answers the inventory window's events, working on item flags where 1 means held. Creation sets
 * starting values; activation and closing bring captions in line with the flags, and a click on a
 * held item shows a notice. Using the medkit also changes its charges and the player's health.
 */
#include "windows/inventory.h"

#include "kit/application.h"
#include "state/game_state.h"
#include "state/random_draw.h"

void Tinv::FormCreate()
{
    HasCard = 0;
    HasWires = 0;
    HasBrooch = 0;
    HasKey = 0;
    HasKey2 = 0;
    Money = 0;
    Health = 45;
    // Must agree with Health above: RefreshCaptions does not touch this label, so a different text
    // would stay until a medkit is used.
    XPLabel4->SetCaption(QStringLiteral("45"));
}

// The held items' captions, rewritten whenever the window becomes active or closes.
void Tinv::RefreshCaptions()
{
    // Only held items are written; a lost item keeps its old caption, which is why the medkit's
    // handler sets "X" itself.
    if (HasMedkit == 1)
        SpeedButton2->SetCaption(QStringLiteral("Апетчка"));
    if (HasBrooch == 1)
        SpeedButton3->SetCaption(QStringLiteral("Брошка"));
    if (HasKey == 1)
        SpeedButton4->SetCaption(QStringLiteral("Ключ"));
    if (HasCard == 1)
        SpeedButton6->SetCaption(QStringLiteral("Card"));
    if (HasKey2 == 1)
        SpeedButton5->SetCaption(QStringLiteral("Ключ2"));
    if (HasWires == 1)
        SpeedButton8->SetCaption(QStringLiteral("Провода"));
}

void Tinv::FormActivate() { RefreshCaptions(); }

void Tinv::FormClose() { RefreshCaptions(); }

void Tinv::SpeedButton1Click() { Hide(); }

void Tinv::SpeedButton2Click()
{
    // Remembered before the last charge clears HasMedkit, as the label update at the end still
    // needs it.
    const bool used = HasMedkit == 1;
    if (used) {
        kit::Application::notice(QStringLiteral("Вы чувствуете себя лучше!!!"));
        MedkitCharges = MedkitCharges - 1;
        if (MedkitCharges == 0) {
            HasMedkit = 0;
            SpeedButton2->SetCaption(QStringLiteral("X"));
        }
        // Drawn in its own statement, which fixes the order of the two draws. With draws of 10 and
        // 2, health 45 becomes 45 + 10 + 3 + 2 = 60.
        const int32_t heal = RandomDraw(18);
        Health = Health + heal + 3 + RandomDraw(4);
    }
    // Exactly 100 passes without a notice; 95 + 15 = 110 is cut back to 100.
    if (Health > 100) {
        kit::Application::notice(QStringLiteral("Вы полностью здоровы!"));
        Health = 100;
    }
    if (used)
        XPLabel4->SetCaption(QString::number(Health));
}

void Tinv::SpeedButton3Click()
{
    if (HasBrooch == 1)
        kit::Application::notice(QStringLiteral("Обычная красивая брошка!!!"));
}

void Tinv::SpeedButton4Click()
{
    if (HasKey == 1)
        kit::Application::notice(QStringLiteral("Просто ключ, наверное что-то можно открыть!"));
}

void Tinv::SpeedButton5Click()
{
    if (HasKey2 == 1)
        kit::Application::notice(QStringLiteral("Загадочный ключик,что-то можно открыть!"));
}

void Tinv::SpeedButton6Click()
{
    if (HasCard == 1)
        kit::Application::notice(QStringLiteral("Карточка персонала Агенства \"Пустыня\"!"));
}

void Tinv::SpeedButton7Click() { kit::Application::notice(QStringLiteral("Not requires in Demo Version!!!")); }

void Tinv::SpeedButton8Click()
{
    if (HasWires == 1)
        kit::Application::notice(QStringLiteral("Обычные медные провода!"));
}

void Tinv::SpeedButton10Click()
{
    if (BookDraw == 2)
        kit::Application::notice(QStringLiteral("Вы прочитали книгу, и кое что вычитали нового для себя!"));
}

void Tinv::SpeedButton13Click()
{
    if (HasTape == 1)
        kit::Application::notice(QStringLiteral("Изолента"));
}

void Tinv::SpeedButton15Click() { kit::Application::notice(QStringLiteral("Not requires in Demo Version!!!")); }
