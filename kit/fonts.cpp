#include "kit/fonts.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QWidget>

namespace kit {

namespace {
QString gameFontAlias, gameFontFile, gameFontFamily;
QHash<QString, QString> familyOfFace;  // what familyFor found, per face name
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
    if (faceName == gameFontAlias)
        return {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
    return {};
}
}  // namespace

QString familyFor(const QString &faceName)
{
    if (faceName == gameFontAlias && !gameFontFamily.isEmpty())
        return gameFontFamily;
    const auto known = familyOfFace.constFind(faceName);
    if (known != familyOfFace.constEnd())
        return *known;
    QString family = faceName;
    for (const QString &candidate : standInsFor(faceName))
        if (QFontDatabase::hasFamily(candidate)) {
            family = candidate;
            break;
        }
    familyOfFace.insert(faceName, family);
    return family;
}

void setLayoutFont(QWidget *widget, const QFont &font, const QString &faceName)
{
    widget->setFont(font);
    widget->setProperty(kFaceProperty, faceName);
}

void setGameFont(const QString &alias, const QString &fileName)
{
    gameFontAlias = alias;
    gameFontFile = fileName;
    gameFontFamily.clear();
    familyOfFace.clear();
}

bool useInstalledFont(const QString &fontFile)
{
    const int id = QFontDatabase::addApplicationFont(fontFile);
    if (id < 0)
        return false;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return false;
    if (gameFontAlias.isEmpty() || QFileInfo(fontFile).fileName().compare(gameFontFile, Qt::CaseInsensitive) != 0)
        return true;
    gameFontFamily = families.first();
    // Widgets drawn in the stand-in change to the game's font; their children
    // that inherit it follow.
    for (QWidget *w : QApplication::allWidgets()) {
        if (w->property(kFaceProperty).toString() != gameFontAlias)
            continue;
        QFont f = w->font();
        f.setFamily(gameFontFamily);
        w->setFont(f);
        w->update();
    }
    return true;
}

void forgetGameFont()
{
    gameFontAlias.clear();
    gameFontFile.clear();
    gameFontFamily.clear();
    familyOfFace.clear();
    QFontDatabase::removeAllApplicationFonts();
}

}  // namespace kit
