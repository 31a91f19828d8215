// The fonts layouts name, mapped to free fonts with Cyrillic.
#pragma once
#include <QString>

namespace kit {

// Maps the system font names the layouts use to free fonts with Cyrillic.
void installFontSubstitutes();

// The game's own font: layouts name it by `alias`; it comes in the file
// `fileName`, whatever family that file declares.
void setGameFont(const QString &alias, const QString &fileName);

// Makes a font file installed in the fonts folder usable by this program.
// When it is the game's font, its family stands in for the alias from now on
// and screens already drawn are redrawn with it. False if it is not a font.
bool useInstalledFont(const QString &fontFile);

// Forgets the game's font and every font file made usable: as at start.
void forgetGameFont();

}  // namespace kit
