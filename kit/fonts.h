// The fonts layouts name, mapped to free fonts with Cyrillic.
#pragma once
#include <QString>

class QFont;
class QWidget;

namespace kit {

// The family a face named in a layout is drawn in: the game's own font once
// it is installed (a stand-in until then), a free face with Cyrillic for the
// system faces the layouts name, or else the name itself. Screens ask for
// families that exist, so the toolkit never searches fontconfig's fallbacks
// for a name it does not know (the costliest step of showing the title).
QString familyFor(const QString &faceName);

// Gives a widget the font of a layout that named `faceName`; a widget in the
// game's face changes to the game's font when it is installed.
void setLayoutFont(QWidget *widget, const QFont &font, const QString &faceName);

// The game's own font: layouts name it by `alias`; it comes in the file
// `fileName`, whatever family that file declares.
void setGameFont(const QString &alias, const QString &fileName);

// Makes a font file installed in the fonts folder usable by this program.
// When it is the game's font, its family stands in for the alias from now on
// and screens already drawn are redrawn with it. False if it is not a whole
// font (isReadableFontFile).
bool useInstalledFont(const QString &fontFile);

// Whether a font file is whole: fontconfig reads a face from it, and every
// table its directory lists lies within the file (fontconfig alone accepts a
// truncated file, with its name and glyphs cut off).
bool isReadableFontFile(const QString &fontFile);

// Forgets the game's font and every font file made usable: as at start.
void forgetGameFont();

}  // namespace kit
