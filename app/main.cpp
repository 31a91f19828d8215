// The game's entry point: the real seams, the start-up, the loop.
#include "app/startup.h"
#include "kit/application.h"
#include "kit/boxes.h"
#include "kit/clock.h"
#include "kit/media_plugin.h"
#include "kit/pictures.h"
#include "kit/shell_copy.h"
#include "kit/taskbar_entry.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <future>
#include <memory>
#include <thread>

// The media layer's plugin is looked for beside the program, then where an
// installed game keeps it.
static QStringList mediaPluginFolders()
{
    QStringList folders;
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString &folder : QStringLiteral(TARNVALE_MEDIA_PLUGIN_DIRS).split(QLatin1Char(':')))
        folders << program.absoluteFilePath(folder);
    return folders;
}

static bool haveDisplay()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true;
    const char *x11 = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// The screens need absolute positions and must stay on top, which Wayland
// gives no client: on a Wayland desktop the game runs through XWayland, as an
// X11 program, unless the player chose a platform himself.
static void preferX11()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const char *x11 = std::getenv("DISPLAY");
    if ((!platform || !*platform) && x11 && *x11)
        qputenv("QT_QPA_PLATFORM", "xcb");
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
    preferX11();
    qputenv("QT_MEDIA_BACKEND", "gstreamer");  // the FFmpeg backend crashes without a sound card
    // The screens are plain raster widgets. Without OpenGL, Qt converts the
    // clip's frames on the CPU (a few ms each) instead of first building a
    // software GL context on the first frame (half a second, 60 MB).
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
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
    GameSeams seams;
    seams.clock = std::make_unique<kit::RealClock>();
    seams.boxes = std::make_unique<kit::DialogBoxes>();
    seams.shell = std::make_unique<kit::ShellCopy>();
    seams.media = std::make_unique<kit::PluginMedia>(QStringLiteral("qt_media.so"), mediaPluginFolders());
    seams.taskbarEntry = &entry;
    try {
        InitialiseGame(std::move(seams));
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
