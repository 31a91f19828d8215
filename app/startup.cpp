#include "app/startup.h"

#include "app/title_screen.h"
#include "locations/restaurant_hall.h"
#include "dialogues/dwarf_dialogue.h"
#include "dialogues/dick_dialogue.h"
#include "windows/inventory.h"
#include "locations/restaurant_entrance.h"
#include "dialogues/tanya_dialogue.h"
#include "dialogues/nun_dialogue.h"
#include "locations/desert_map.h"
#include "locations/bar_hall.h"
#include "locations/agency_yard.h"
#include "dialogues/bill_dialogue.h"
#include "dialogues/vic_dialogue.h"
#include "locations/bar_storeroom.h"
#include "locations/bar_back_room.h"
#include "dialogues/scared_man_dialogue.h"
#include "windows/message_window.h"
#include "locations/explosion.h"
#include "dialogues/guard_dialogue.h"
#include "locations/agency_office.h"
#include "dialogues/james_dialogue.h"
#include "windows/music_window.h"
#include "app/intro_screen.h"
#include "locations/civil_square.h"
#include "dialogues/punk_girl_dialogue.h"
#include "locations/sages_hall.h"
#include "dialogues/sage_dialogue.h"
#include "locations/civil_shop.h"

#include "kit/accessibility.h"
#include "kit/application.h"
#include "kit/boxes.h"
#include "kit/clock.h"
#include "kit/fonts.h"
#include "kit/media.h"
#include "kit/shell_copy.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

namespace {
// What the toolkit keeps for the whole process: done once however many games
// a test process starts.
void prepareToolkit()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    kit::installAccessibility();
    QApplication::setQuitOnLastWindowClosed(false);
    // Every window's icon, as the task bar and the window switcher show it:
    // the installed icon's art, built into the program.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icon/%1x%1/tarnvale.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

// The system faces the layouts name, and the game's own font: taken from the
// fonts folder at once when an earlier run installed it there.
void prepareFonts()
{
    kit::setGameFont(QStringLiteral("Zuzada2"), QStringLiteral("UFICFont.TTF"));
    const QString installed = QDir(kit::Application::fontsFolder()).filePath(QStringLiteral("UFICFont.TTF"));
    if (QFileInfo::exists(installed))
        kit::useInstalledFont(installed);
}

void createScreens()
{
    kit::Application::setTitle(QStringLiteral("Tarnvale(Demo)"));
    // Creation order matters: create handlers run in it, and some borrow
    // pictures from screens made before them.
    kit::Create(Form1);
    kit::Create(Form2);
    kit::Create(Form3);
    kit::Create(Form4);
    kit::Create(inv);
    kit::Create(can);
    kit::Create(Form7);
    kit::Create(Form8);
    kit::Create(pust);
    kit::Create(barh);
    kit::Create(agen);
    kit::Create(Form12);
    kit::Create(Form13);
    kit::Create(barh2);
    kit::Create(barhb);
    kit::Create(Form16);
    kit::Create(mess);
    kit::Create(boom);
    kit::Create(Form19);
    kit::Create(ageni);
    kit::Create(Form21);
    kit::Create(music);
    kit::Create(video);
    kit::Create(civil);
    kit::Create(Form25);
    kit::Create(muin);
    kit::Create(Form27);
    kit::Create(dfin);
}
}  // namespace

void InitialiseGame(GameSeams seams)
{
    prepareToolkit();
    kit::Application::install(std::move(seams.clock), std::move(seams.boxes), std::move(seams.shell),
                              std::move(seams.media));
    kit::Application::setFontsFolder(seams.fontsFolder);
    prepareFonts();
    // The task-bar entry comes up with the title, before the first notice.
    kit::Application::setTaskbarEntry(seams.taskbarEntry);
    createScreens();
}
