// tarnvale-scenario: runs a scripted playthrough of the real game, headless.
//   tarnvale-scenario [--real] [--workdir DIR] [--fonts-dir DIR] [--fonts-seed DIR] [--device-pixel-ratio N]
//                     [--final-dump FILE] SCENARIO
// With --real it plays on the X display in DISPLAY, in real time (real_driver.h).
// Exit codes: 0 every step ran and every expect held; 1 an expect failed;
// 2 a malformed step or an unknown screen or control (every malformed line is
// reported before the game starts); 77 (--real) the scenario cannot run in
// real time.
#include "app/startup.h"
#include "kit/application.h"
#include "kit/headless.h"
#include "tools/scenario/headless_driver.h"
#include "tools/scenario/real_driver.h"
#include "tools/scenario/runner.h"
#include "tools/scenario/script.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

QString screen_path(const QTemporaryDir &scratch) { return scratch.filePath(QStringLiteral("screen.json")); }
QTemporaryDir *scratchDir = nullptr;

[[noreturn]] void usage(const char *why)
{
    if (scratchDir)
        scratchDir->remove();
    std::fprintf(stderr, "tarnvale-scenario: %s\nusage: tarnvale-scenario [--real] [--workdir DIR] [--fonts-dir DIR] [--fonts-seed DIR] [--device-pixel-ratio N] [--final-dump FILE] SCENARIO\n", why);
    std::exit(2);
}


}  // namespace

int main(int argc, char **argv)
{
    // --real takes no value: it leaves the arguments before anything reads them.
    bool real = false;
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--real") == 0) {
            real = true;
            std::copy(argv + i + 1, argv + argc + 1, argv + i);
            --argc;
            break;
        }
    // A folder of the run's own: the virtual desktop's description and, unless
    // given, the fonts folder. The desktop is 1024x768, a common small one.
    // With --device-pixel-ratio N the desktop is a HiDPI one: N times the
    // pixels, reporting that ratio, and still 1024x768 to the game (the
    // offscreen platform takes the size in device-independent pixels).
    QTemporaryDir scratch;
    scratch.setAutoRemove(false);
    scratchDir = &scratch;
    int ratio = 1;
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "--device-pixel-ratio") == 0)
            ratio = qBound(1, atoi(argv[i + 1]), 4);
    {
        QFile screen(scratch.filePath(QStringLiteral("screen.json")));
        screen.open(QIODevice::WriteOnly);
        screen.write(QStringLiteral(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1024, "height": 768,)"
                                    R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %1}]})")
                         .arg(ratio).toUtf8());
    }
    if (real)
        RealDriver::preparePlatform();
    else
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen_path(scratch)).toLocal8Bit());
    kit::quietToolkitMessages();
    QApplication qapp(argc, argv);

    QString workdir = QCoreApplication::applicationDirPath();
    QString fontsDir, fontsSeed, finalDump, scenario;
    QStringList args = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i].startsWith(QLatin1String("--")))
            ++i;  // the option's value
        else if (scenario.isEmpty())
            scenario = args[i];
    }
    if (scenario.isEmpty())
        usage("no scenario given");
    QFile file(scenario);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        usage("cannot read the scenario");
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // "#option --name VALUE" comments at the top give options, paths relative
    // to the scenario's folder; the command line wins over them.
    const QDir scenarioFolder = QFileInfo(scenario).absoluteDir();
    QStringList fileOptions;
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1String("#option ")))
            continue;
        const QStringList words = line.mid(8).trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() == 2 && words[0] != QLatin1String("--no-real-time"))  // that one is read by real mode
            fileOptions << words[0] << scenarioFolder.absoluteFilePath(words[1]);
    }
    args = fileOptions + args;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--workdir") && i + 1 < args.size())
            workdir = args[++i];
        else if (args[i] == QLatin1String("--fonts-dir") && i + 1 < args.size())
            fontsDir = args[++i];
        else if (args[i] == QLatin1String("--fonts-seed") && i + 1 < args.size())
            fontsSeed = args[++i];
        else if (args[i] == QLatin1String("--final-dump") && i + 1 < args.size())
            finalDump = args[++i];
        else if (args[i] == QLatin1String("--device-pixel-ratio") && i + 1 < args.size())
            ++i;  // read before the application was made
        else if (args[i].startsWith(QLatin1String("--")))
            usage("unknown option");
        else if (QFileInfo(args[i]) != QFileInfo(scenario))
            usage("one scenario at a time");
    }
    workdir = QDir(workdir).absolutePath();

    if (!QDir::setCurrent(workdir))
        usage("cannot enter the working directory");

    // Every step is read before the game starts: a malformed line anywhere,
    // in included files too, stops the run before any step plays.
    // Named as given, read where it was before the working directory changed.
    scenario::Script script = scenario::readScript(scenario, lines, scenarioFolder.path());
    if (!script.faults.isEmpty()) {
        for (const QString &fault : std::as_const(script.faults))
            std::fprintf(stderr, "%s\n", qPrintable(fault));
        scratch.remove();
        return 2;
    }
    if (real && !realTimeRefusal(lines).isEmpty()) {
        std::printf("skipped in real time: %s\n", qPrintable(realTimeRefusal(lines)));
        scratch.remove();
        return kSkippedInRealTime;
    }
    ScenarioRunner scenarioRunner(scenario, scenarioFolder.path(), std::move(script.steps));
    scenarioRunner.removeAtEnd(scratch.path());
    scenarioRunner.setFinalDump(finalDump);
    if (fontsDir.isEmpty()) {
        fontsDir = scratch.filePath(QStringLiteral("fonts"));
        QDir().mkpath(fontsDir);
    }
    if (!fontsSeed.isEmpty())  // fonts already installed before this run
        for (const QFileInfo &font : QDir(fontsSeed).entryInfoList(QDir::Files))
            QFile::copy(font.filePath(), QDir(fontsDir).filePath(font.fileName()));
    GameSeams seams;
    std::unique_ptr<Driver> driver;
    if (real) {
        QString why;
        driver = RealDriver::open(scenarioRunner, seams, &why);
        if (!driver)
            usage(qPrintable(why));
    } else {
        driver = std::make_unique<HeadlessDriver>(scenarioRunner, seams);
    }
    scenarioRunner.setDriver(driver.get());
    seams.fontsFolder = fontsDir;
    try {
        InitialiseGame(std::move(seams));
    } catch (const kit::Error &e) {
        std::fprintf(stderr, "tarnvale-scenario: the game failed to start: %s\n", e.what());
        return 2;
    }
    const int code = scenarioRunner.runToEnd();
    kit::Application::reset();  // the screens and the media go before the application
    return code;
}
