#include "kit/media.h"

#include "kit/application.h"
#include "kit/paths.h"

#include <QFileInfo>
#include <sys/resource.h>
#include <unistd.h>

namespace kit {

void checkMediaFile(const QString &path)
{
    if (path.trimmed().isEmpty())
        throw Error(QStringLiteral("Не задано имя файла для открытия устройства мультимедиа."));
    // By its bytes: a name in another code page is still the file's own.
    if (!localFileExists(path))
        throw Error(QStringLiteral("Не удается найти указанный файл: %1. Проверьте путь и имя файла.").arg(shownName(path)));
    if (!localFileReadable(path))
        throw Error(QStringLiteral("Не удается прочитать файл %1.").arg(shownName(path)));
}

QString mediaFailureText(MediaFailure failure, const QString &path)
{
    const QString name = shownName(QFileInfo(path).fileName());
    switch (failure) {
    case MediaFailure::UnknownFormat:
        return QStringLiteral("Формат файла %1 не поддерживается.").arg(name);
    case MediaFailure::Damaged:
        return QStringLiteral("Файл %1 поврежден, воспроизведение прервано.").arg(name);
    case MediaFailure::NoSoundOutput:
        return QStringLiteral("Не найдено устройство вывода звука. Воспроизвести %1 нельзя.").arg(name);
    case MediaFailure::NotOpen:
        break;
    }
    return QStringLiteral("Устройство мультимедиа не открыто.");
}

void yieldToTheScreens()
{
    // Linux keeps a nice value per thread, and a new thread inherits its maker's.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
}

}  // namespace kit
