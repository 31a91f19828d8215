// The look tests run the game's screens headless on a desktop of the device
// pixel ratio TARNVALE_PIXEL_RATIO gives (1 unless set): at 2 every screen
// keeps its size and is drawn from the art rendered at twice the size, as on
// a HiDPI desktop (the scenario runner's --device-pixel-ratio makes the same).
#include "kit/headless.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    kit::quietToolkitMessages();
    const int ratio = qBound(1, qEnvironmentVariableIntValue("TARNVALE_PIXEL_RATIO"), 4);
    QTemporaryDir scratch;
    QFile screen(scratch.filePath(QStringLiteral("screen.json")));
    if (!screen.open(QIODevice::WriteOnly))
        return 2;
    screen.write(QStringLiteral(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1024, "height": 768,)"
                                R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %1}]})")
                     .arg(ratio).toUtf8());
    screen.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.fileName()).toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
