// How long the program takes from start to the title screen being ready:
// the 28 screens with their layouts and pictures, on the offscreen platform.
#include "app/startup.h"
#include "bench/measure.h"
#include "kit/application.h"
#include "kit/boxes.h"
#include "kit/clock.h"
#include "kit/form.h"
#include "kit/recording_media.h"
#include "kit/shell_copy.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>


static void CreateAllScreens(benchmark::State &state)
{
    QTemporaryDir fonts;
    for (auto _ : state) {
        InitialiseGame(quietSeams(fonts.path()));
        state.PauseTiming();
        kit::Application::reset();
        state.ResumeTiming();
    }
}
BENCHMARK(CreateAllScreens)->Unit(benchmark::kMillisecond)->Iterations(10);
