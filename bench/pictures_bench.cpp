// How long the pictures take to decode: every screen's background and
// portrait is a JPEG decoded when its screen is created.
#include "kit/jpeg.h"
#include "kit/pictures.h"

#include <QFile>
#include <benchmark/benchmark.h>

static QByteArray asset(const char *name)
{
    QFile file(QStringLiteral(":/pictures/") + QLatin1String(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

static void DecodeBackgroundJpeg(benchmark::State &state)
{
    const QByteArray data = asset("hall.jpg");
    for (auto _ : state) {
        QString error;
        benchmark::DoNotOptimize(kit::decodeJpeg(data, &error));
    }
}
BENCHMARK(DecodeBackgroundJpeg)->Unit(benchmark::kMillisecond);

static void LoadSpriteWithSeeThrough(benchmark::State &state)
{
    for (auto _ : state) {
        const kit::Picture dick = kit::loadPicture(QStringLiteral("hall_dick.bmp"));
        benchmark::DoNotOptimize(kit::seeThrough(dick.image));
    }
}
BENCHMARK(LoadSpriteWithSeeThrough)->Unit(benchmark::kMillisecond);
