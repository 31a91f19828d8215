#include "kit/paths.h"

#include <QDir>
#include <QFileInfo>

namespace kit {

QString resolvePath(const QString &name)
{
    // A name that is already a file's own (a music file picked from the list
    // may hold a backslash) is used as it is.
    if (!name.isEmpty() && QFileInfo::exists(name))
        return name;
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const bool absolute = QDir::isAbsolutePath(path);
    QDir dir = absolute ? QDir::root() : QDir::current();
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString resolved = absolute ? QStringLiteral("/") : QString();
    for (int i = 0; i < parts.size(); ++i) {
        QString found;
        if (parts[i] == QLatin1String(".") || parts[i] == QLatin1String("..") || dir.exists(parts[i])) {
            found = parts[i];
        } else {
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QString &entry : entries)
                if (entry.compare(parts[i], Qt::CaseInsensitive) == 0) {
                    found = entry;
                    break;
                }
        }
        if (found.isEmpty())
            return path;
        resolved += (i > 0 && !resolved.endsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString()) + found;
        if (i + 1 < parts.size() && !dir.cd(found))
            return path;
    }
    return resolved;
}

}  // namespace kit
