#include "kit/fonts.h"

#include "kit/kit_state.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QWidget>
#include <fontconfig/fontconfig.h>

namespace kit {

namespace {
KitState::GameFont &gameFont() { return kitState().gameFont; }
const char kFaceProperty[] = "kitLayoutFace";

// Free faces for the faces layouts name, best first.
QStringList standInsFor(const QString &faceName)
{
    // Liberation Sans is metric-compatible with Arial.
    if (faceName == QLatin1String("Arial"))
        return {QStringLiteral("Liberation Sans")};
    // The classic dialog face: a scalable sans with Cyrillic and a true bold at
    // the small pixel sizes the screens use. Of the free faces, DejaVu Sans
    // Condensed comes closest to its metrics (the map's names within a few
    // pixels of their places, 13 pixels high) while every fixed-size caption
    // still fits its button ("Изолента" in a 49-pixel slot).
    if (faceName == QLatin1String("MS Sans Serif"))
        return {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    // No comic-style free font has Cyrillic: Comfortaa keeps the friendly round look.
    if (faceName == QLatin1String("Comic Sans MS"))
        return {QStringLiteral("Comfortaa"), QStringLiteral("Liberation Sans")};
    // The game's font until the title installs it: a plain bold sans.
    if (faceName == gameFont().alias)
        return {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
    return {};
}
}  // namespace

QString familyFor(const QString &faceName)
{
    if (faceName == gameFont().alias && !gameFont().family.isEmpty())
        return gameFont().family;
    const auto known = gameFont().familyOfFace.constFind(faceName);
    if (known != gameFont().familyOfFace.constEnd())
        return *known;
    QString family = faceName;
    for (const QString &candidate : standInsFor(faceName))
        if (QFontDatabase::hasFamily(candidate)) {
            family = candidate;
            break;
        }
    gameFont().familyOfFace.insert(faceName, family);
    return family;
}

void setLayoutFont(QWidget *widget, const QFont &font, const QString &faceName)
{
    widget->setFont(font);
    widget->setProperty(kFaceProperty, faceName);
}

void setGameFont(const QString &alias, const QString &fileName)
{
    gameFont() = {alias, fileName, {}, {}};
}

bool useInstalledFont(const QString &fontFile)
{
    // Qt reads a truncated font too, and draws its lost glyphs as nothing.
    if (!isReadableFontFile(fontFile))
        return false;
    const int id = QFontDatabase::addApplicationFont(fontFile);
    if (id < 0)
        return false;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return false;
    if (gameFont().alias.isEmpty() || QFileInfo(fontFile).fileName().compare(gameFont().file, Qt::CaseInsensitive) != 0)
        return true;
    gameFont().family = families.first();
    // Widgets drawn in the stand-in change to the game's font; their children
    // that inherit it follow.
    for (QWidget *w : QApplication::allWidgets()) {
        if (w->property(kFaceProperty).toString() != gameFont().alias)
            continue;
        QFont f = w->font();
        f.setFamily(gameFont().family);
        w->setFont(f);
        w->update();
    }
    return true;
}

// An OpenType or TrueType file (or a collection of them) begins with a table
// directory: each table's offset and length, 16 bytes a table after a 12-byte
// header, big-endian. A truncated file still lists the tables it lost.
static bool tablesWithinFile(const QByteArray &data)
{
    const auto number = [&](qsizetype at, int bytes) -> qint64 {
        if (at < 0 || at + bytes > data.size())
            return -1;
        qint64 value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | quint8(data[at + i]);
        return value;
    };
    QList<qint64> directories{0};
    if (data.startsWith("ttcf")) {
        const qint64 faces = number(8, 4);
        directories.clear();
        for (qint64 i = 0; i < faces && i < 4096; ++i)
            directories << number(12 + 4 * i, 4);
    }
    if (directories.isEmpty())
        return false;
    for (const qint64 directory : directories) {
        const qint64 tables = number(directory + 4, 2);
        if (directory < 0 || tables <= 0)
            return false;
        for (qint64 i = 0; i < tables; ++i) {
            const qint64 entry = directory + 12 + 16 * i;
            const qint64 offset = number(entry + 8, 4), length = number(entry + 12, 4);
            if (offset < 0 || length < 0 || offset + length > data.size())
                return false;
        }
    }
    return true;
}

bool isReadableFontFile(const QString &fontFile)
{
    const QByteArray path = QFile::encodeName(fontFile);
    int faces = 0;
    FcPattern *pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8 *>(path.constData()), 0, nullptr, &faces);
    if (!pattern)
        return false;
    FcPatternDestroy(pattern);
    QFile file(fontFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    // fontconfig reads other kinds too (Type 1, bitmap fonts), which have no table directory.
    const bool sfnt = data.startsWith("ttcf") || data.startsWith("OTTO") || data.startsWith("true")
                      || data.startsWith(QByteArray("\x00\x01\x00\x00", 4));
    return !sfnt || tablesWithinFile(data);
}

void forgetGameFont()
{
    gameFont() = {};
    QFontDatabase::removeAllApplicationFonts();
}

}  // namespace kit
