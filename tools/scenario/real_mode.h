// The runner's real mode (--real): the game with the seams the program itself
// uses (real clock, real boxes, the media plugin, the task-bar entry) on the X
// display in DISPLAY, under whatever window manager runs there. The script's
// clicks, moves and keys go through the X server (XTest), aimed at the desktop
// point the game's own geometry gives; waits take real time.
#pragma once
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class ScenarioRunner;

// Exit code of a real run of a scenario that says it cannot run in real time.
inline constexpr int kSkippedInRealTime = 77;

// The reason a scenario gives in its "#option --no-real-time REASON" line, or
// an empty string when it runs in real time.
QString realTimeRefusal(const QStringList &lines);

// Before the application is made: the X platform, as the program picks it.
void prepareRealPlatform();

// The X display as the script's hands and eyes.
class RealDesktop {
public:
    // Connects to the display; null, and why, when there is none or it has no XTest.
    static std::unique_ptr<RealDesktop> open(QString *why);
    ~RealDesktop();

    // Whether the X server shows the window (the window manager has mapped it).
    bool shows(QWidget *window) const;
    // A point of a window on the desktop, as the X server has the window now.
    QPoint toDesktop(QWidget *window, QPoint local) const;
    void click(QPoint desktop);
    void doubleClick(QPoint desktop);
    void move(QPoint desktop);
    // Enter, Escape or Space, to the window that has the keyboard.
    void key(const QString &name);
    void type(const QString &text);
    // The window manager's close for a window, as its frame or the task bar asks.
    void close(QWidget *window);
    // Runs events until everything sent so far has reached the game and been handled.
    void settle();
    // The game's screens the X server shows, in its stacking order, back to front.
    QStringList stacking() const;

private:
    RealDesktop();
    struct X;
    std::unique_ptr<X> x_;
};

// Runs events until ready() holds or ms milliseconds of real time pass;
// returns whether it held.
bool runEventsUntil(const std::function<bool()> &ready, qint64 ms);

// Fills in the program's real seams (the shell copy aside, which answers its
// own questions as in a headless run) with a media log the dump can show, and
// makes the task-bar entry; the returned object keeps them up.
struct GameSeams;
class RealSeams {
public:
    virtual ~RealSeams() = default;
};
std::unique_ptr<RealSeams> prepareRealSeams(ScenarioRunner &runner, GameSeams &game, QString *why);
