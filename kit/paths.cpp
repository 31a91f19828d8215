/*
 * Turns file names between the file system's bytes and QString without losing a byte, and finds
 * files whose letter case or separators differ from the name given. toLocalName undoes
 * fromLocalName, as both use the same escape, a lone low surrogate for a byte that is not UTF-8.
 * The two stat checks go through toLocalName, so they reach such names too. resolvePath tries the
 * name as it stands first, then matches it folder by folder.
 */
#include "kit/paths.h"

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

static bool escapedByte(QChar c) { return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF; }

// The length of the well-formed UTF-8 sequence at `at`, or 0.
static int utf8SequenceAt(const QByteArray &bytes, qsizetype at)
{
    const uchar lead = uchar(bytes[at]);
    int length = 0;
    char32_t code = 0;
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        length = 2, code = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, code = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, code = lead & 0x07;
    else
        return 0;
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        const uchar next = uchar(bytes[at + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (next & 0x3F);
    }
    static const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    // The least value for each length refuses overlong forms: C0 80 gives 0, below 0x80.
    // Surrogates are refused to keep escapes unambiguous: ED B2 80 would read as U+DC80, the
    // escape for the single byte 80, and come back as one byte instead of three.
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

QString fromLocalName(const QByteArray &name)
{
    QString text;
    qsizetype run = 0;  // where the bytes that read as UTF-8 began
    for (qsizetype at = 0; at < name.size();) {
        const int length = utf8SequenceAt(name, at);
        if (length > 0) {
            at += length;
            continue;
        }
        text += QString::fromUtf8(name.constData() + run, at - run);
        text += QChar(char16_t(0xDC00 + uchar(name[at])));
        // Only the one bad byte is skipped; the next is judged afresh. ASCII passes as UTF-8, so
        // an escaped byte is 0x80 or more: E9 between two letters becomes U+DCE9.
        run = ++at;
    }
    return text + QString::fromUtf8(name.constData() + run, name.size() - run);
}

QByteArray toLocalName(const QString &name)
{
    QByteArray bytes;
    qsizetype run = 0;
    for (qsizetype at = 0; at < name.size(); ++at) {
        // A low surrogate after a high one is half of a real character and must stay: U+1F480 is
        // D83D DC80, whose second half looks like an escape.
        const bool paired = at > 0 && name[at - 1].isHighSurrogate();
        if (!escapedByte(name[at]) || paired)
            continue;
        bytes += QStringView(name).mid(run, at - run).toUtf8();
        bytes += char(name[at].unicode() - 0xDC00);
        run = at + 1;
    }
    return bytes + QStringView(name).mid(run).toUtf8();
}

QString shownName(const QString &name)
{
    QString shown = name;
    for (qsizetype at = 0; at < shown.size(); ++at)
        if (escapedByte(shown[at]) && !(at > 0 && shown[at - 1].isHighSurrogate()))
            shown[at] = QChar::ReplacementCharacter;
    return shown;
}

bool localFileExists(const QString &path)
{
    struct stat info {};
    return ::stat(toLocalName(path).constData(), &info) == 0;
}

bool localFileReadable(const QString &path)
{
    struct stat info {};
    const QByteArray bytes = toLocalName(path);
    return ::stat(bytes.constData(), &info) == 0 && S_ISREG(info.st_mode) && ::access(bytes.constData(), R_OK) == 0;
}

QString resolvePath(const QString &name)
{
    // A name that is already a file's own (a music file picked from the list
    // may hold a backslash) is used as it is.
    if (!name.isEmpty() && localFileExists(name))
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
        // An exact match wins over one that differs in case.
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
        // dir follows the names really found, so the next part is looked up in the right folder. A
        // part that cannot be entered, such as a plain file in the middle, gives back the name
        // with only its separators changed.
        if (i + 1 < parts.size() && !dir.cd(found))
            return path;
    }
    return resolved;
}

}  // namespace kit
