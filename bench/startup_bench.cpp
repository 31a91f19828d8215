// How long the program takes from start to the title screen being ready:
// the 28 screens with their layouts and pictures, on the offscreen platform.
#include "app/startup.h"
#include "kit/application.h"
#include "kit/boxes.h"
#include "kit/clock.h"
#include "kit/form.h"
#include "kit/recording_media.h"
#include "kit/shell_copy.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
class AnswerAtOnce : public kit::Boxes {
public:
    void notice(const QString &) override {}
    void error(const QString &) override {}
};
}  // namespace

static void CreateAllScreens(benchmark::State &state)
{
    QTemporaryDir fonts;
    for (auto _ : state) {
        kit::Application::install(std::make_unique<kit::VirtualClock>(), std::make_unique<AnswerAtOnce>(),
                                  std::make_unique<kit::SilentShellCopy>(), std::make_unique<kit::RecordingMedia>());
        kit::Application::setFontsFolder(fonts.path());
        StartGame();
        state.PauseTiming();
        while (!kit::Application::forms().isEmpty())
            delete kit::Application::forms().first();
        state.ResumeTiming();
    }
}
BENCHMARK(CreateAllScreens)->Unit(benchmark::kMillisecond)->Iterations(10);
