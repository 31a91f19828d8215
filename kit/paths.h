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

}  // namespace kit
