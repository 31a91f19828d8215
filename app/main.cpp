// The game's entry point: the real seams, the start-up, the loop.
#include "app/desktop.h"
#include "kit/application.h"
#include "kit/pictures.h"
#include "kit/taskbar_entry.h"

#include <QApplication>
#include <QDBusConnection>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <future>
#include <thread>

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
    prepareDesktopPlatform();
    // Qt takes the first thread that asks for its thread data as the
    // program's main thread, and a QApplication made on another one warns and
    // misbehaves: this thread claims it before any other thread runs.
    QThread::currentThread();
    // Reading fontconfig's configuration and decoding the title's picture are
    // the costliest steps before the title can show: they run on a second
    // thread while Qt connects to the display.
    kit::PicturesAhead titlePictures(QStringLiteral("Form1"));
    std::promise<void> fontconfigRead;
    std::jthread ahead([&] {
        FcInit();
        fontconfigRead.set_value();
        titlePictures.decode();
    });
    QApplication qapp(argc, argv);
    fontconfigRead.get_future().wait();  // Qt's fonts would read it a second time
    // The first text the title sets starts the accessibility bridge, whose
    // first step connects to the session bus (with none, libdbus first tries
    // to start one): that connection is begun here, beside the title's layout.
    std::jthread sessionBus([] { QDBusConnection::sessionBus(); });
    kit::TaskbarEntry entry;
    try {
        InitialiseGame(desktopSeams(entry));
    } catch (const kit::Error &e) {
        std::fprintf(stderr, "tarnvale: %s\n", e.what());
        return 1;
    }
    if (kit::Application::ended())
        return 0;
    const int code = qapp.exec();
    kit::Application::reset();  // the screens and the media go before the application
    return code;
}
