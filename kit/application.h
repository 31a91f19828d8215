// The application object: the title every box carries, the seams (time, boxes,
// media, shell copy), the screens in creation order and their stacking, and
// the end of the program.
#pragma once
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace kit {

class Boxes;
class Clock;
class Form;
class Media;
class ShellCopy;

struct BoxRecord {
    enum Kind { Notice, Error } kind;
    QString text;
};

class Application {
public:
    static QString title();
    // Setting the title also brings up the task-bar entry, when there is one:
    // before the first box opens, or as the event loop starts.
    static void setTitle(const QString &title);
    static void setTaskbarEntry(QWidget *entry);

    // Seams. The real program installs Qt-backed ones; tests install fakes.
    static Clock &clock();
    static Boxes &boxes();
    static ShellCopy &shell();
    static Media &media();
    static void install(std::unique_ptr<Clock> clock, std::unique_ptr<Boxes> boxes,
                        std::unique_ptr<ShellCopy> shell, std::unique_ptr<Media> media);
    // Back to a program that has not started: every screen deleted, the hint
    // let go, the seams, the title, the boxes, the end and the game's font
    // forgotten. Tests and tools play many games in one process; the game
    // calls it once, on its way out, so the media goes before the QApplication.
    static void reset();
    // Where the user's fonts live (the shell copy's target, the game font's home).
    static QString fontsFolder();
    static void setFontsFolder(const QString &folder);

    // The modal notice box: blocks until OK; timers keep ticking meanwhile.
    static void notice(const QString &text);
    // The error box: the text with an error icon.
    static void errorBox(const QString &text);
    static const QList<BoxRecord> &openBoxes();
    static const QList<BoxRecord> &boxHistory();
    static bool modal() { return !openBoxes().isEmpty(); }

    // Screens: every form registers itself at creation.
    static const QList<Form *> &forms();
    static Form *form(const QString &instanceName);
    // Visible screens, back to front.
    static const QList<Form *> &stack();

    // Ends the program: stops the message loop, closes every screen and the
    // media. The handler that asked finishes its remaining steps first.
    static void terminate();
    static bool ended();

    // Runs one handler; an error inside it skips the rest of it and shows the
    // error box, and the program carries on.
    static void runHandler(const std::function<void()> &handler);

    // Kit-internal bookkeeping.
    static void registerForm(Form *form);
    static void unregisterForm(Form *form);
    static void bringToFront(Form *form);
    static void removeFromStack(Form *form);
};

// An error raised inside a handler; its text goes to the error box.
class Error : public std::exception {
public:
    explicit Error(QString text) : text_(std::move(text)), utf8_(text_.toUtf8()) {}
    const QString &text() const { return text_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString text_;
    QByteArray utf8_;
};

}  // namespace kit
