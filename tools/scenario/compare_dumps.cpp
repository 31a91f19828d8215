// tarnvale-compare-dumps: do two final dumps of one scenario (a headless run
// and a real one) leave the game in the same state? Compares the variables,
// the stacking, the open boxes and each screen's visibility and caption;
// times, positions and the rest may differ.
//   tarnvale-compare-dumps HEADLESS.json REAL.json
// Exit codes: 0 the same; 1 they differ (each difference printed); 2 unreadable.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

static QJsonObject read(const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tarnvale-compare-dumps: cannot read %s\n", path);
        std::exit(2);
    }
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject()) {
        std::fprintf(stderr, "tarnvale-compare-dumps: %s is not a dump\n", path);
        std::exit(2);
    }
    return doc.object();
}

static QString text(const QJsonValue &value)
{
    if (value.isUndefined())
        return QStringLiteral("(none)");
    const QJsonDocument doc(QJsonArray{value});
    const QString array = QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
    return array.mid(1, array.size() - 2);
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tarnvale-compare-dumps HEADLESS.json REAL.json\n");
        return 2;
    }
    const QJsonObject headless = read(argv[1]), real = read(argv[2]);
    int differences = 0;
    auto compare = [&](const QString &what, const QJsonValue &a, const QJsonValue &b) {
        if (a == b)
            return;
        ++differences;
        std::printf("%s differs:\n  headless: %s\n  real:     %s\n", qPrintable(what), qPrintable(text(a)), qPrintable(text(b)));
    };
    for (const char *field : {"running", "vars", "stack", "boxes"})
        compare(QLatin1String(field), headless.value(QLatin1String(field)), real.value(QLatin1String(field)));
    const QJsonObject screensA = headless.value(QLatin1String("screens")).toObject();
    const QJsonObject screensB = real.value(QLatin1String("screens")).toObject();
    QStringList names = screensA.keys() + screensB.keys();
    names.removeDuplicates();
    for (const QString &name : names)
        for (const char *field : {"visible", "caption"})
            compare(QStringLiteral("screens.%1.%2").arg(name, QLatin1String(field)),
                    screensA.value(name).toObject().value(QLatin1String(field)),
                    screensB.value(name).toObject().value(QLatin1String(field)));
    return differences ? 1 : 0;
}
