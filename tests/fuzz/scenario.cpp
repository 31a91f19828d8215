// The scenario runner's reading of steps: each line of any text is read into
// a step or a fault, and the steps run against a freshly started game and end
// with one of the runner's exit codes; never a crash, an overflow or a leak.
// Malformed lines are left out (the runner would stop before playing), and so
// are includes (which read any file), snapshots (which write files) and waits
// beyond a minute, so one input stays one quick play.
#include "app/startup.h"
#include "kit/application.h"
#include "kit/boxes.h"
#include "kit/clock.h"
#include "kit/media.h"
#include "kit/shell_copy.h"
#include "state/game_state.h"
#include "state/random_draw.h"
#include "tests/fuzz/headless_app.h"
#include "tools/scenario/headless_driver.h"
#include "tools/scenario/runner.h"
#include "tools/scenario/script.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir *fonts = nullptr;

bool keep(const scenario::Action &action)
{
    if (std::holds_alternative<scenario::SnapshotStep>(action))
        return false;
    if (const auto *wait = std::get_if<scenario::WaitStep>(&action))
        return wait->ms <= 60000;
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
    const QString file = QDir(fonts->path()).filePath(QStringLiteral("fuzz.scn"));
    const QStringList lines = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split(QLatin1Char('\n'));
    QList<scenario::Step> steps;
    for (int i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines[i].trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')) || trimmed.startsWith(QLatin1String("include")))
            continue;
        const auto parsed = scenario::parseStep(lines[i]);
        if (const auto *action = std::get_if<scenario::Action>(&parsed); action && keep(*action))
            steps.append(scenario::Step{*action, file, i + 1});
    }

    for (int i = 0; i < GameVariableCount; ++i)
        *GameVariables[i].value = 0;
    RandomSeed = 0;
    ScenarioRunner scenario(file, fonts->path(), steps);
    GameSeams seams;
    HeadlessDriver driver(scenario, seams);
    scenario.setDriver(&driver);
    seams.fontsFolder = fonts->path();
    InitialiseGame(std::move(seams));
    const int code = scenario.runToEnd();
    if (code < 0 || code > 2)
        std::abort();
    kit::Application::reset();
    return 0;
}
