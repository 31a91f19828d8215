// The game's entry point: the real seams, the fonts, the screens, the loop.
#include "app/startup.h"
#include "kit/application.h"
#include "kit/boxes.h"
#include "kit/clock.h"
#include "kit/fonts.h"
#include "kit/qt_media.h"
#include "kit/shell_copy.h"
#include "kit/taskbar_entry.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <memory>

static bool haveDisplay()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true;
    const char *x11 = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

int main(int argc, char **argv)
{
    if (!haveDisplay()) {
        std::fputs("Tarnvale needs a graphical desktop, and none was found (DISPLAY is not set).\n"
                   "Start it from a desktop session, or play it on a virtual display, for example:\n"
                   "    xvfb-run -a -s '-screen 0 1024x768x24' make play\n"
                   "and look at it with a VNC viewer or take screenshots with `import -window root`.\n",
                   stderr);
        return 1;
    }
    qputenv("QT_MEDIA_BACKEND", "gstreamer");  // the FFmpeg backend crashes without a sound card
    QApplication qapp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    kit::Application::install(std::make_unique<kit::RealClock>(), std::make_unique<kit::DialogBoxes>(),
                              std::make_unique<kit::ShellCopy>(), std::make_unique<kit::QtMedia>());
    kit::installFontSubstitutes();
    kit::setGameFont(QStringLiteral("Zuzada2"), QStringLiteral("UFICFont.TTF"));
    const QString installed = QDir(kit::Application::fontsFolder()).filePath(QStringLiteral("UFICFont.TTF"));
    if (QFileInfo::exists(installed))
        kit::useInstalledFont(installed);

    // The task-bar entry comes up with the title, before the first notice.
    kit::TaskbarEntry entry;
    kit::Application::setTaskbarEntry(&entry);
    try {
        StartGame();
    } catch (const kit::Error &e) {
        std::fprintf(stderr, "tarnvale: %s\n", e.what());
        return 1;
    }
    if (kit::Application::ended())
        return 0;
    const int code = qapp.exec();
    kit::Application::install(nullptr, nullptr, nullptr, nullptr);  // the media goes before the application
    return code;
}
