// The scenario runner's reading of steps: any text runs against a freshly
// started game and ends with one of the runner's exit codes; never a crash,
// an overflow or a leak. Snapshots (which write files) and includes (which
// read any file) are left out, and so are waits beyond a minute, so one input
// stays one quick play.
#include "app/startup.h"
#include "kit/application.h"
#include "kit/boxes.h"
#include "kit/clock.h"
#include "kit/form.h"
#include "kit/recording_media.h"
#include "kit/shell_copy.h"
#include "state/game_state.h"
#include "state/random_draw.h"
#include "tests/fuzz/headless_app.h"
#include "tools/scenario/runner.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir *fonts = nullptr;

bool keep(const QString &line)
{
    const QStringList words = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.value(0) == QLatin1String("snapshot") || words.value(0) == QLatin1String("include"))
        return false;
    if (words.value(0) == QLatin1String("wait")) {
        bool ok = false;
        const qint64 ms = words.value(1).toLongLong(&ok);
        return !ok || ms <= 60000;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startHeadlessApplication();
    QDir::setCurrent(QStringLiteral(SHIP_DIR));  // the clip and the music
    fonts = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QStringList lines;
    for (const QString &line : QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split(QLatin1Char('\n')))
        if (keep(line))
            lines << line;

    for (int i = 0; i < GameVariableCount; ++i)
        *GameVariables[i].value = 0;
    RandomSeed = 0;
    ScenarioRunner scenario(QDir(fonts->path()).filePath(QStringLiteral("fuzz.scn")), lines);
    GameSeams seams;
    scenario.provideHeadlessSeams(seams);
    seams.fontsFolder = fonts->path();
    InitialiseGame(std::move(seams));
    const int code = scenario.runToEnd();
    if (code < 0 || code > 2)
        std::abort();
    kit::Application::reset();
    return 0;
}
