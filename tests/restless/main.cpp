// tarnvale-restless: the restless player over many seeds, headless.
//   tarnvale-restless [--seeds FIRST-LAST] [--steps N] [--checkpoints SCENARIO,...]
//                     [--require SCREEN,...] [--require-all] [--trace]
// Plays each seed for N steps on a fresh game, prints one line per seed and
// the totals, and exits 1 when an invariant broke or a required screen was
// never reached (with --require-all: any screen, either ending or any value
// of a dialogue stage). With checkpoints, seed S starts its random play from
// starting point S mod K of the K points: the game's start, then the end of
// each checkpoint scenario in the order given.
#include "kit/fonts.h"
#include "kit/headless.h"
#include "tests/restless/restless_player.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <cstdio>

static void usage(const char *why)
{
    std::fprintf(stderr, "tarnvale-restless: %s\nusage: tarnvale-restless [--seeds FIRST-LAST] [--steps N] [--checkpoints SCENARIO,...]"
                         " [--require SCREEN,...] [--require-all] [--trace]\n", why);
    std::exit(2);
}

int main(int argc, char **argv)
{
    // The same virtual desktop as the scenario runner: 1024x768.
    QTemporaryDir scratch;
    const QString screen = scratch.filePath(QStringLiteral("screen.json"));
    {
        QFile file(screen);
        file.open(QIODevice::WriteOnly);
        file.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1024, "height": 768,)"
                   R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen).toLocal8Bit());
    kit::quietToolkitMessages();
    QApplication qapp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    quint32 first = 1, last = 8;
    qint64 steps = 4000;
    QStringList required, checkpoints;
    bool trace = false, requireAll = false;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString value = args.value(i + 1);
        bool ok = true;
        if (args[i] == QLatin1String("--seeds")) {
            const QStringList range = value.split(QLatin1Char('-'));
            bool okFirst = false, okLast = range.size() == 1;
            first = range.value(0).toUInt(&okFirst);
            last = range.size() == 2 ? range[1].toUInt(&okLast) : first;
            ok = okFirst && okLast && range.size() <= 2 && first <= last;
        } else if (args[i] == QLatin1String("--steps")) {
            steps = value.toLongLong(&ok);
            ok = ok && steps > 0;
        } else if (args[i] == QLatin1String("--trace")) {
            trace = true;
            continue;
        } else if (args[i] == QLatin1String("--require")) {
            required = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
        } else if (args[i] == QLatin1String("--require-all")) {
            requireAll = true;
            continue;
        } else if (args[i] == QLatin1String("--checkpoints")) {
            for (const QString &file : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                checkpoints << QFileInfo(file).absoluteFilePath();  // read after the working folder changes
        } else {
            usage("unknown argument");
        }
        if (!ok)
            usage("a bad value");
        ++i;
    }
    // The clip, the music and the font lie beside the program.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    kit::setGameFont(QStringLiteral("Zuzada2"), QStringLiteral("UFICFont.TTF"));

    QElapsedTimer elapsed;
    elapsed.start();
    QMap<QString, int> screens;  // screen -> seeds that reached it
    QMap<QString, QMap<int, int>> stages;  // stage variable -> value -> seeds that met it
    QMap<QString, int> endingsBy;  // ending -> seeds it closed
    QMap<QString, int> startedFrom;  // starting point -> seeds
    qint64 totalSteps = 0, boxes = 0, explained = 0;
    int deepest = 0, endings = 0, failures = 0;
    const QString checkpointList = checkpoints.join(QLatin1Char(','));
    for (quint32 seed = first; seed <= last; ++seed) {
        const qsizetype point = qsizetype(seed % quint32(checkpoints.size() + 1));
        const QString checkpoint = point == 0 ? QString() : checkpoints[point - 1];
        const RestlessPlay play = playRestlessly(seed, steps, trace, checkpoint);
        ++startedFrom[play.start.isEmpty() ? QStringLiteral("the start") : play.start];
        for (auto it = play.stages.cbegin(); it != play.stages.cend(); ++it)
            for (const int value : it.value())
                ++stages[it.key()][value];
        if (!play.ending.isEmpty())
            ++endingsBy[play.ending.startsWith(QStringLiteral("Вам же сказали")) ? QStringLiteral("the escape countdown")
                                                                                 : QStringLiteral("the bar bomb")];
        totalSteps += play.steps;
        boxes += play.boxes;
        explained += play.explainedErrors;
        deepest = qMax(deepest, play.deepestNesting);
        for (const QString &name : play.screens)
            ++screens[name];
        endings += play.ending.isEmpty() ? 0 : 1;
        std::printf("seed %u (from %s): %lld steps, %lld screens, %lld boxes, deepest %d%s\n", seed,
                    play.start.isEmpty() ? "the start" : qPrintable(play.start), play.steps,
                    qint64(play.screens.size()), play.boxes, play.deepestNesting,
                    play.ending.isEmpty() ? "" : ", ended by the game");
        if (play.failed()) {
            ++failures;
            std::printf("seed %u FAILED at step %lld: %s\n  shortest failing prefix: the first %lld steps of seed %u"
                        " (replay: tarnvale-restless%s%s --seeds %u --steps %lld)\n  its last steps:\n",
                        seed, play.steps, qPrintable(play.failure), play.steps, seed,
                        checkpoints.isEmpty() ? "" : " --checkpoints ", qPrintable(checkpointList), seed, play.steps);
            for (const QString &action : play.lastActions)
                std::printf("    %s\n", qPrintable(action));
        }
        std::fflush(stdout);
        if (seed == last)
            break;  // the range may end at the largest seed
    }
    // One line per screen: how many seeds reached it.
    std::printf("\n%u seeds, %lld steps in %.1f s; %lld boxes (%lld explained media errors), deepest nesting %d, "
                "%d ended by the game, %d failed\n",
                last - first + 1, totalSteps, elapsed.elapsed() / 1000.0, boxes, explained, deepest, endings, failures);
    QStringList from;
    for (auto it = startedFrom.cbegin(); it != startedFrom.cend(); ++it)
        from << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value());
    std::printf("started from: %s\n", qPrintable(from.join(QStringLiteral(", "))));
    std::printf("screens reached (%lld of 28), with the seeds that reached each:\n", qint64(screens.size()));
    for (auto it = screens.cbegin(); it != screens.cend(); ++it)
        std::printf("  %-8s %d\n", qPrintable(it.key()), it.value());
    std::printf("endings: the escape countdown %d, the bar bomb %d\n", endingsBy.value(QStringLiteral("the escape countdown")),
                endingsBy.value(QStringLiteral("the bar bomb")));
    std::printf("dialogue stages met (value: seeds):\n");
    QStringList missing;
    for (const auto &[name, cap] : kStagedVariables) {
        QStringList values;
        for (int value = 0; value <= cap; ++value) {
            const int seeds = stages.value(QLatin1String(name)).value(value);
            values << QStringLiteral("%1: %2").arg(value).arg(seeds);
            if (requireAll && seeds == 0)
                missing << QStringLiteral("%1 = %2").arg(QLatin1String(name)).arg(value);
        }
        std::printf("  %-13s %s\n", name, qPrintable(values.join(QStringLiteral(", "))));
    }
    for (const QString &name : required)
        if (!screens.contains(name))
            missing << name;
    if (requireAll) {
        if (screens.size() < 28)
            missing << QStringLiteral("%1 of the 28 screens").arg(28 - screens.size());
        for (const char *ending : {"the escape countdown", "the bar bomb"})
            if (!endingsBy.contains(QLatin1String(ending)))
                missing << QLatin1String(ending);
    }
    if (!missing.isEmpty())
        std::printf("never reached: %s\n", qPrintable(missing.join(QStringLiteral(", "))));
    return failures == 0 && missing.isEmpty() ? 0 : 1;
}
