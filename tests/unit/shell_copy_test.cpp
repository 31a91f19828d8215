#include "kit/application.h"
#include "kit/shell_copy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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

// The signal a write past the file-size limit raises is left as the process
// has it: the shell copy itself must keep it from ending the program.
TEST_F(ShellCopyTest, AFailedWriteIsBlamedOnTheCopyNotOnFolderAccess)
{
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit tiny = before;
    tiny.rlim_cur = 4;  // the font is 8 bytes
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool copied = shell.copyFile(nullptr, source, target);
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(copied);
    ASSERT_EQ(shell.errors.size(), 1);
    EXPECT_TRUE(shell.errors[0].contains(QStringLiteral("записать файл"))) << shell.errors[0].toStdString();
    EXPECT_FALSE(shell.errors[0].contains(QStringLiteral("нет доступа")));
    EXPECT_FALSE(QFile::exists(target + "/UFICFont.TTF"));  // no half-written font left behind
}

// Into the fonts folder, which every program on the desktop reads, only a
// whole font goes: fontconfig must read it and its tables must all be there.
TEST(ShellCopyIntoFonts, OnlyAWholeFontIsInstalled)
{
    QFile shipped(QStringLiteral(SHIP_DIR "/Fonts/UFICFont.TTF"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray font = shipped.readAll();
    QByteArray noise(4096, 0);
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    const struct {
        const char *what;
        QByteArray content;
        bool installed;
    } cases[] = {
        {"the whole font", font, true},
        {"an empty file", QByteArray(), false},
        {"random bytes", noise, false},
        {"the header alone", font.left(1000), false},
        {"half the font", font.left(font.size() / 2), false},  // fontconfig alone reads this one
        {"all but its last byte", font.left(font.size() - 1), false},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString fonts = dir.filePath(QStringLiteral("fonts"));
        kit::Application::setFontsFolder(fonts);
        const QString source = dir.filePath(QStringLiteral("UFICFont.TTF"));
        QFile out(source);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.content);
        out.close();
        ScriptedShell shell;
        EXPECT_EQ(shell.copyFile(nullptr, source, fonts), c.installed) << c.what;
        EXPECT_EQ(QFile::exists(fonts + "/UFICFont.TTF"), c.installed) << c.what;
        if (c.installed) {
            EXPECT_TRUE(shell.errors.isEmpty()) << c.what;
        } else {
            ASSERT_EQ(shell.errors.size(), 1) << c.what;
            EXPECT_TRUE(shell.errors[0].contains(QStringLiteral("не является файлом шрифта"))) << c.what;
        }
        kit::Application::setFontsFolder(QString());
    }
}

// The fonts folder follows the desktop's rule for data folders, and is never
// relative (inside the game's folder) or at the top of the file system.
TEST(UserFontsFolder, FollowsTheDesktopsRuleForDataFolders)
{
    const QByteArray savedHome = qgetenv("HOME"), savedData = qgetenv("XDG_DATA_HOME");
    const bool hadHome = qEnvironmentVariableIsSet("HOME"), hadData = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const struct {
        const char *home, *dataHome;  // null: unset
        const char *folder;           // empty: none
    } cases[] = {
        {"/home/ann", "/data/ann", "/data/ann/fonts"},
        {"/home/ann", nullptr, "/home/ann/.local/share/fonts"},
        {"/home/ann", "", "/home/ann/.local/share/fonts"},
        {"/home/ann", "share", "/home/ann/.local/share/fonts"},  // a relative one is ignored
        {"/home/ann/", nullptr, "/home/ann/.local/share/fonts"},
        {nullptr, "/data/ann", "/data/ann/fonts"},
        {nullptr, nullptr, ""},
        {"", nullptr, ""},
        {"/", nullptr, ""},
        {"//", "./share", ""},
        {"home/ann", nullptr, ""},
    };
    for (const auto &c : cases) {
        const auto set = [](const char *name, const char *value) {
            if (value)
                qputenv(name, value);
            else
                qunsetenv(name);
        };
        set("HOME", c.home);
        set("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(kit::userFontsFolder().toStdString(), c.folder)
            << "HOME=" << (c.home ? c.home : "(unset)") << " XDG_DATA_HOME=" << (c.dataHome ? c.dataHome : "(unset)");
    }
    hadHome ? qputenv("HOME", savedHome) : qunsetenv("HOME");
    hadData ? qputenv("XDG_DATA_HOME", savedData) : qunsetenv("XDG_DATA_HOME");
}

TEST_F(ShellCopyTest, NoFolderToCopyToIsReportedAndFails)
{
    EXPECT_FALSE(shell.copyFile(nullptr, source, QString()));
    ASSERT_EQ(shell.errors.size(), 1);
    EXPECT_TRUE(shell.errors[0].contains(QStringLiteral("UFICFont.TTF")));
}
