#include "kit/fonts.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QWidget>

namespace kit {

void installFontSubstitutes()
{
    // Liberation Sans is metric-compatible with Arial.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // The classic dialog face: a scalable sans with Cyrillic and a true bold at
    // the small pixel sizes the screens use. Of the free faces, DejaVu Sans
    // Condensed comes closest to its metrics (the map's names within a few
    // pixels of their places, 13 pixels high) while every fixed-size caption
    // still fits its button ("Изолента" in a 49-pixel slot).
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("DejaVu Sans")});
    // No comic-style free font has Cyrillic: Comfortaa keeps the friendly round look.
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comfortaa"), QStringLiteral("Liberation Sans")});
}

namespace {
QString gameFontAlias, gameFontFile;
}

void setGameFont(const QString &alias, const QString &fileName)
{
    gameFontAlias = alias;
    gameFontFile = fileName;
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
    QFont::removeSubstitutions(gameFontAlias);
    QFont::insertSubstitution(gameFontAlias, families.first());
    // Widgets painted before the font existed re-resolve their fonts.
    for (QWidget *w : QApplication::allWidgets()) {
        QFont f = w->font();
        if (f.family() == gameFontAlias) {
            QFont fresh(f.family());
            fresh.setPixelSize(f.pixelSize());
            fresh.setBold(f.bold());
            fresh.setItalic(f.italic());
            w->setFont(QFont());
            w->setFont(fresh);
            w->update();
        }
    }
    return true;
}

void forgetGameFont()
{
    if (!gameFontAlias.isEmpty())
        QFont::removeSubstitutions(gameFontAlias);
    gameFontAlias.clear();
    gameFontFile.clear();
    QFontDatabase::removeAllApplicationFonts();
}

}  // namespace kit
