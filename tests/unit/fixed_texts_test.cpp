// The game's fixed texts (tests/data/fixed_texts.txt) stay word for word in
// the code or the layouts: rewording the lines we write must never touch them.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QStringList>

namespace {

// A file that cannot be opened gives an empty string and no error, so the test has to check for
// itself that something was read.
QString readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

// All sources are joined into one string and searched as raw text. A fixed text is found only
// where it stands unbroken on one line, with any escapes written as in the source.
TEST(FixedTexts, EveryFixedTextAppearsVerbatimInTheCodeOrTheLayouts)
{
    QString sources;
    for (const char *folder : {"app", "state", "windows", "locations", "dialogues", "kit", "assets/layouts"}) {
        QDirIterator it(QStringLiteral(SOURCE_DIR "/") + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.json")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            sources += readAll(it.next());
    }
    ASSERT_FALSE(sources.isEmpty());

    const QStringList lines = readAll(QStringLiteral(TEST_DATA_DIR "/fixed_texts.txt")).split(u'\n');
    int checked = 0;
    // Missing texts are gathered rather than failed one by one, so a single run names them all.
    QStringList missing;
    for (const QString &text : lines) {
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        ++checked;
        if (!sources.contains(text))
            missing << text;
    }
    // An unreadable list would leave nothing to look for, and the test would pass without checking
    // anything.
    EXPECT_GT(checked, 100) << "the list of fixed texts was not read";
    EXPECT_TRUE(missing.isEmpty()) << qPrintable(missing.join(u'\n'));
}
