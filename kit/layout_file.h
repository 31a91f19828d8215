// A layout file as the loader and the build-time member generator read it:
// its template merged in, named fonts and colours replaced, so that what comes
// out is the plain list of screen settings and controls.
//
//   "extends": "dialogue"   a screen built on shared/dialogue.json: settings
//                           override the template's, a control named as one
//                           of the template's changes only the keys it gives,
//                           a new control goes at the end or "before" another;
//                           null takes a template's key away
//   "extends": "NAME"       on a control: starts from the control in
//                           shared/NAME.json
//   "font": "NAME"          a font of shared/styles.json; a colour setting
//                           naming one of its colours takes that colour
#pragma once
#include <QJsonObject>
#include <QString>

namespace kit {

// The version of the layout format this program reads.
inline constexpr int kLayoutVersion = 1;

// Reads FOLDER/NAME.json (FOLDER a resource folder such as ":/layouts" or a
// folder on disk). Throws kit::Error naming the file (and the control) on a
// file that is missing, malformed, of another version, or names a template or
// style that does not exist.
QJsonObject readLayout(const QString &folder, const QString &name);

// The path readLayout reports for a layout, as errors name it.
QString layoutPath(const QString &folder, const QString &name);

}  // namespace kit
