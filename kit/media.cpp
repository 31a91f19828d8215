#include "kit/media.h"

#include "kit/application.h"

#include <QFileInfo>

namespace kit {

void checkMediaFile(const QString &path)
{
    if (path.trimmed().isEmpty())
        throw Error(QStringLiteral("Не задано имя файла для открытия устройства мультимедиа."));
    const QFileInfo file(path);
    if (!file.exists())
        throw Error(QStringLiteral("Не удается найти указанный файл: %1. Проверьте путь и имя файла.").arg(path));
    if (!file.isFile() || !file.isReadable())
        throw Error(QStringLiteral("Не удается прочитать файл %1.").arg(path));
}

}  // namespace kit
