#include "app/desktop.h"

#include "kit/boxes.h"
#include "kit/clock.h"
#include "kit/media_plugin.h"
#include "kit/shell_copy.h"
#include "kit/taskbar_entry.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdlib>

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

void prepareDesktopPlatform()
{
    // The screens need absolute positions and must stay on top, which Wayland
    // gives no client: on a Wayland desktop the game runs through XWayland,
    // as an X11 program, unless the player chose a platform himself.
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const char *x11 = std::getenv("DISPLAY");
    if ((!platform || !*platform) && x11 && *x11)
        qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_MEDIA_BACKEND", "gstreamer");  // the FFmpeg backend crashes without a sound card
    // The screens are plain raster widgets. Without OpenGL, Qt converts the
    // clip's frames on the CPU (a few ms each) instead of first building a
    // software GL context on the first frame (half a second, 60 MB).
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

GameSeams desktopSeams(kit::TaskbarEntry &entry)
{
    GameSeams seams;
    seams.clock = std::make_unique<kit::RealClock>();
    seams.boxes = std::make_unique<kit::DialogBoxes>();
    seams.shell = std::make_unique<kit::ShellCopy>();
    seams.media = std::make_unique<kit::PluginMedia>(QStringLiteral("qt_media.so"), mediaPluginFolders());
    seams.taskbarEntry = &entry;
    return seams;
}
