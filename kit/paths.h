// Files beside the program ("Fonts\UFICFont.TTF", "Video\intro.avi", "music")
// are named with either separator and found without regard to letter case,
// relative to the working directory.
#pragma once
#include <QString>

namespace kit {

// `name` itself when it names an existing file or folder as it stands;
// otherwise the path of an existing file or folder matching `name`, or, when
// none matches, `name` itself with its separators made native to this system.
QString resolvePath(const QString &name);

// File names as the file system holds them: bytes, usually UTF-8. A name in
// another code page (a folder copied from an old disk) keeps each byte that
// UTF-8 cannot read as a lone surrogate, U+DC80 plus the byte, so the text
// names the same file again (Qt's own file calls cannot reach it).
QString fromLocalName(const QByteArray &name);
QByteArray toLocalName(const QString &name);
// A name as the player reads it: each byte UTF-8 could not read is U+FFFD.
QString shownName(const QString &name);
// Whether a plain file (or a link to one) is there, and readable, by its
// bytes.
bool localFileExists(const QString &path);
bool localFileReadable(const QString &path);

}  // namespace kit
