// tarnvale_bench: in-process measurements, headless (offscreen platform).
//   tarnvale_bench screens PAIRS     the 28 screens' creation against decoding
//                                    the pictures their layouts name, interleaved
//   tarnvale_bench jpeg RUNS FILE... our JPEG decoding of each file
//   tarnvale_bench [--benchmark_...] the micro-benchmarks (Google Benchmark)
// Each measurement prints one line of key=value pairs, medians in milliseconds.
#include "bench/measure.h"
#include "kit/headless.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstring>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    kit::quietToolkitMessages();
    QApplication app(argc, argv);
    if (argc >= 3 && !std::strcmp(argv[1], "screens"))
        return measureScreens(std::atoi(argv[2]));
    if (argc >= 4 && !std::strcmp(argv[1], "jpeg"))
        return measureJpeg(std::atoi(argv[2]), QCoreApplication::arguments().mid(3));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
