#include "kit/fonts.h"

#include "kit/kit_state.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QWidget>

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

void forgetGameFont()
{
    gameFont() = {};
    QFontDatabase::removeAllApplicationFonts();
}

}  // namespace kit
