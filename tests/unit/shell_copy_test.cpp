#include "kit/application.h"
#include "kit/shell_copy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <gtest/gtest.h>

// The shell's own questions and errors, answered by the test.
class ScriptedShell : public kit::ShellCopy {
public:
    Answer answer = Answer::Yes;
    QStringList asked, errors;

protected:
    Answer askReplace(QWidget *, const QString &name) override { asked << name; return answer; }
    void reportError(QWidget *, const QString &message) override { errors << message; }
};

class ShellCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        source = dir.filePath(QStringLiteral("UFICFont.TTF"));
        write(source, "new font");
        target = dir.filePath(QStringLiteral("fonts"));
    }
    static void write(const QString &path, const char *content)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    QString source, target;
    ScriptedShell shell;
};

TEST_F(ShellCopyTest, CopiesIntoAFolderItCreates)
{
    EXPECT_TRUE(shell.copyFile(nullptr, source, target));
    EXPECT_EQ(read(target + "/UFICFont.TTF"), "new font");
    EXPECT_TRUE(shell.asked.isEmpty());
    EXPECT_TRUE(shell.errors.isEmpty());
}

TEST_F(ShellCopyTest, AsksBeforeReplacingAndKeepsTheOldFileOnNo)
{
    QDir().mkpath(target);
    write(target + "/UFICFont.TTF", "old font");
    shell.answer = kit::ShellCopy::Answer::No;
    EXPECT_FALSE(shell.copyFile(nullptr, source, target));
    EXPECT_EQ(shell.asked, QStringList{"UFICFont.TTF"});
    EXPECT_EQ(read(target + "/UFICFont.TTF"), "old font");

    shell.answer = kit::ShellCopy::Answer::Yes;
    EXPECT_TRUE(shell.copyFile(nullptr, source, target));
    EXPECT_EQ(read(target + "/UFICFont.TTF"), "new font");
    EXPECT_FALSE(QFile::exists(target + "/UFICFont.TTF.part"));
}

TEST_F(ShellCopyTest, AMissingSourceIsReportedAndFails)
{
    EXPECT_FALSE(shell.copyFile(nullptr, dir.filePath(QStringLiteral("Fonts/none.TTF")), target));
    ASSERT_EQ(shell.errors.size(), 1);
    EXPECT_TRUE(shell.errors[0].contains(QStringLiteral("none.TTF")));
}

TEST_F(ShellCopyTest, AFolderThatCannotBeMadeIsReportedAndFails)
{
    // A plain file stands where the fonts folder's parent should be: no user,
    // root included, can create the folder there.
    const QString blocker = dir.filePath(QStringLiteral("not-a-folder"));
    write(blocker, "a file");
    EXPECT_FALSE(shell.copyFile(nullptr, source, blocker + QStringLiteral("/fonts")));
    ASSERT_EQ(shell.errors.size(), 1);
    EXPECT_TRUE(shell.errors[0].contains(QStringLiteral("fonts")));
    EXPECT_TRUE(shell.asked.isEmpty());
}

// The box names what really failed. Both faults below hold for root too: the
// kernel refuses to read a process's memory at address 0, and a file size
// limit stops writes whoever writes.
TEST_F(ShellCopyTest, AnUnreadableSourceIsBlamedNotTheFolder)
{
    EXPECT_FALSE(shell.copyFile(nullptr, QStringLiteral("/proc/self/mem"), target));
    ASSERT_EQ(shell.errors.size(), 1);
    EXPECT_TRUE(shell.errors[0].contains(QStringLiteral("прочитать файл «/proc/self/mem»"))) << shell.errors[0].toStdString();
    EXPECT_FALSE(QFile::exists(target + "/mem"));
}

TEST_F(ShellCopyTest, AFailedWriteIsBlamedOnTheCopyNotOnFolderAccess)
{
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = before;
    tiny.rlim_cur = 4;  // the font is 8 bytes
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool copied = shell.copyFile(nullptr, source, target);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(copied);
    ASSERT_EQ(shell.errors.size(), 1);
    EXPECT_TRUE(shell.errors[0].contains(QStringLiteral("записать файл"))) << shell.errors[0].toStdString();
    EXPECT_FALSE(shell.errors[0].contains(QStringLiteral("нет доступа")));
    EXPECT_FALSE(QFile::exists(target + "/UFICFont.TTF"));  // no half-written font left behind
}
