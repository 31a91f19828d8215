/*
 * Times the start-up and the JPEG decoder in CPU milliseconds of the calling thread and prints
 * medians. measureScreens alternates a whole InitialiseGame with loading the pictures the layouts
 * name, so that slow changes in the machine's speed fall on both series alike; measureJpeg times
 * each file by itself. Both collect their samples through timeMs and reduce them with median.
 */
#include "bench/measure.h"

#include "app/startup.h"
#include "kit/application.h"
#include "kit/boxes.h"
#include "kit/clock.h"
#include "kit/form.h"
#include "kit/jpeg.h"
#include "kit/pictures.h"
#include "kit/recording_media.h"
#include "kit/shell_copy.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
class AnswerAtOnce : public kit::Boxes {
public:
    void notice(const QString &) override {}
    void error(const QString &) override {}
};
}  // namespace

GameSeams quietSeams(const QString &fontsFolder)
{
    GameSeams seams;
    seams.clock = std::make_unique<kit::VirtualClock>();
    seams.boxes = std::make_unique<AnswerAtOnce>();
    seams.shell = std::make_unique<kit::SilentShellCopy>();
    seams.media = std::make_unique<kit::RecordingMedia>();
    seams.fontsFolder = fontsFolder;
    return seams;
}

namespace {

// Sorts its own copy, so the caller's samples keep their order. Needs at least one value; an even
// count averages the middle two: 1, 2, 4, 9 gives 3.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The thread's CPU time, not the wall clock: other work on a shared machine
// slows the wall clock down far more than it adds to the CPU time.
double cpuNowMs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

template <class F>
double timeMs(F &&work)
{
    const double start = cpuNowMs();
    work();
    return cpuNowMs() - start;
}

// Every picture a layout names, as often as it is named.
void collectPictures(const QJsonValue &value, QStringList &out)
{
    if (value.isString()) {
        const QString text = value.toString();
        // The ending alone could belong to ordinary text, so the name must also exist among the
        // built-in pictures.
        if ((text.endsWith(QLatin1String(".jpg")) || text.endsWith(QLatin1String(".bmp")))
            && QFile::exists(QStringLiteral(":/pictures/") + text))
            out << text;
    } else if (value.isArray()) {
        for (const QJsonValue &v : value.toArray())
            collectPictures(v, out);
    } else if (value.isObject()) {
        // Iterating a QJsonObject yields its values, so keys are not looked at.
        for (const QJsonValue &v : value.toObject())
            collectPictures(v, out);
    }
}

QStringList picturesOfTheLayouts()
{
    QStringList pictures;
    for (const QString &name : QDir(QStringLiteral(":/layouts")).entryList()) {
        QFile file(QStringLiteral(":/layouts/") + name);
        file.open(QIODevice::ReadOnly);
        // Text that does not parse as JSON gives an empty object and adds no pictures.
        collectPictures(QJsonDocument::fromJson(file.readAll()).object(), pictures);
    }
    return pictures;
}

}  // namespace

int measureScreens(int pairs)
{
    // An empty path would mean the desktop's own fonts folder; this one is removed on return.
    QTemporaryDir fonts;
    const QStringList pictures = picturesOfTheLayouts();
    std::vector<double> screens, decoding;
    for (int i = 0; i < pairs; ++i) {
        // Built before the clock starts, and anew for each pair, because InitialiseGame takes the
        // seams over.
        GameSeams seams = quietSeams(fonts.path());
        screens.push_back(timeMs([&] { InitialiseGame(std::move(seams)); }));
        kit::Application::reset();
        decoding.push_back(timeMs([&] {
            for (const QString &picture : pictures)
                kit::loadPicture(picture);
        }));
    }
    std::printf("screens_ms=%.2f decode_ms=%.2f pictures=%lld\n", median(screens), median(decoding),
                static_cast<long long>(pictures.size()));
    return 0;
}

int measureJpeg(int runs, const QStringList &files)
{
    double total = 0;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "tarnvale_bench: cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray data = file.readAll();
        std::vector<double> times;
        for (int i = 0; i < runs; ++i)
            times.push_back(timeMs([&] {
                QString error;
                // A failed decode is reported on every run, and its time still counts.
                if (kit::decodeJpeg(data, &error).isNull())
                    std::fprintf(stderr, "tarnvale_bench: %s: %s\n", qPrintable(path), qPrintable(error));
            }));
        // Adds up the files' medians: 2 ms and 5 ms print jpeg_ms=7.000.
        total += median(times);
    }
    std::printf("jpeg_ms=%.3f files=%lld\n", total, static_cast<long long>(files.size()));
    return 0;
}
