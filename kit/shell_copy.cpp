#include "kit/shell_copy.h"

#include "kit/application.h"
#include "kit/fonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStorageInfo>
#include <csignal>

namespace kit {

static QString diskFull(const QString &fileName, const QString &folder)
{
    return QStringLiteral("Не удается скопировать «%1»: на диске с папкой «%2» недостаточно места.")
        .arg(fileName, QDir::toNativeSeparators(folder));
}

// A write beyond the file-size limit ends the process by a signal unless the
// signal is ignored; ignored, the write comes back short and the copy fails
// with its box. Nothing in the program wants that signal.
ShellCopy::ShellCopy() { std::signal(SIGXFSZ, SIG_IGN); }

bool ShellCopy::copyFile(QWidget *owner, const QString &source, const QString &destFolder)
{
    const QFileInfo from(source);
    if (!from.isFile()) {
        reportError(owner, QStringLiteral("Не удается найти файл «%1».").arg(QDir::toNativeSeparators(source)));
        return false;
    }
    if (destFolder.isEmpty()) {
        reportError(owner, QStringLiteral("Не удается скопировать «%1»: не найдена папка, куда его положить "
                                          "(у пользователя нет домашней папки).").arg(from.fileName()));
        return false;
    }
    // Every program on the desktop reads the fonts folder: a file that is not
    // a whole font never goes there.
    const bool intoFonts = QDir(destFolder) == QDir(Application::fontsFolder());
    if (intoFonts && !isReadableFontFile(source)) {
        reportError(owner, QStringLiteral("Файл «%1» поврежден или не является файлом шрифта. Установить его нельзя.")
                               .arg(from.fileName()));
        return false;
    }
    if (!QDir().mkpath(destFolder)) {
        reportError(owner, QStringLiteral("Не удается создать папку «%1».").arg(QDir::toNativeSeparators(destFolder)));
        return false;
    }
    const QString target = QDir(destFolder).filePath(from.fileName());
    if (QFileInfo::exists(target)) {
        if (askReplace(owner, from.fileName()) == Answer::No)
            return false;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        reportError(owner, QStringLiteral("Не удается прочитать файл «%1».").arg(QDir::toNativeSeparators(source)));
        return false;
    }
    if (QStorageInfo(destFolder).bytesAvailable() < in.size()) {
        reportError(owner, diskFull(from.fileName(), destFolder));
        return false;
    }
    // Written beside the target and renamed over it: a failed copy never
    // leaves half a file, and the old one stays until the new one is whole.
    QSaveFile out(target);
    // Unbuffered, so a short write (a full disk, a size limit) shows at once:
    // Qt reports a partly written block as success and would commit it.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reportError(owner, QStringLiteral("Не удается скопировать «%1»: нет доступа к папке «%2».")
                               .arg(from.fileName(), QDir::toNativeSeparators(destFolder)));
        return false;
    }
    // Each failure names what failed: reading the source, or writing the copy.
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = in.read(buffer, sizeof buffer);
        if (got < 0) {
            out.cancelWriting();
            reportError(owner, QStringLiteral("Не удается прочитать файл «%1».").arg(QDir::toNativeSeparators(source)));
            return false;
        }
        if (got == 0)
            break;
        if (out.write(buffer, got) != got) {
            out.cancelWriting();
            break;
        }
    }
    if (!out.commit()) {
        const bool full = QStorageInfo(destFolder).bytesAvailable() < in.size();
        reportError(owner, full ? diskFull(from.fileName(), destFolder)
                                : QStringLiteral("Не удается записать файл «%1».").arg(QDir::toNativeSeparators(target)));
        return false;
    }
    QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                 | QFileDevice::ReadOther);
    // A font dropped into the fonts folder is installed, as the desktop does.
    if (intoFonts)
        useInstalledFont(target);
    return true;
}

ShellCopy::Answer ShellCopy::askReplace(QWidget *owner, const QString &fileName)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Подтверждение замены файла"),
                    QStringLiteral("Эта папка уже содержит файл «%1».\n\nЗаменить его?").arg(fileName),
                    QMessageBox::Yes | QMessageBox::No, owner,
                    Qt::Dialog | Qt::WindowStaysOnTopHint);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void ShellCopy::reportError(QWidget *owner, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка при копировании файла"), message,
                    QMessageBox::Ok, owner, Qt::Dialog | Qt::WindowStaysOnTopHint);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString userFontsFolder()
{
    // The desktop's rule for data folders: XDG_DATA_HOME when it is absolute
    // (a relative one is ignored), else ~/.local/share. A home that is not
    // absolute, or is the root, is no home: the game's font would land in
    // its own folder or at the top of the file system.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(dataHome))
        return QDir(QDir::cleanPath(dataHome)).filePath(QStringLiteral("fonts"));
    const QString home = QDir::cleanPath(qEnvironmentVariable("HOME"));
    if (!QDir::isAbsolutePath(home) || QDir(home).isRoot())
        return QString();
    return QDir(home).filePath(QStringLiteral(".local/share/fonts"));
}

}  // namespace kit
