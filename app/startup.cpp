#include "app/startup.h"

#include "app/screens.h"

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
    const QString folder = kit::Application::fontsFolder();
    const QString installed = QDir(folder).filePath(QStringLiteral("UFICFont.TTF"));
    if (!folder.isEmpty() && QFileInfo::exists(installed))
        kit::useInstalledFont(installed);
}

void createScreens()
{
    kit::Application::setTitle(QStringLiteral("Tarnvale(Demo)"));
    screens::createAll();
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
