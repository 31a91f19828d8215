// Steps played on a real desktop (--real): the game as the program itself
// sets it up (app/desktop.h: real clock, real boxes, the media plugin, the
// task-bar entry) on the X display in DISPLAY, under whatever window manager
// runs there. Input goes through the X server, aimed at the desktop point the
// game's own geometry gives; waits take real time, and every wait on a
// condition has a deadline. After every step the window system's stacking is
// checked against the game's.
#pragma once
#include "tools/scenario/runner.h"

#include <QStringList>
#include <memory>

struct GameSeams;
class RealDesktop;
namespace kit { class TaskbarEntry; }

// Exit code of a real run of a scenario that says it cannot run in real time.
inline constexpr int kSkippedInRealTime = 77;

// The reason a scenario gives in its "#option --no-real-time REASON" line, or
// an empty string when it runs in real time.
QString realTimeRefusal(const QStringList &lines);

class RealDriver : public Driver {
public:
    // Before the application is made: the program's platform, on X.
    static void preparePlatform();
    // Connects to the display and fills in the program's own seams, but for
    // the shell's font copy, which answers its own questions as in a headless
    // run (they are the desktop's windows, not boxes the script answers), with
    // a media log the dump can show. Null, and why, without a usable display.
    static std::unique_ptr<RealDriver> open(ScenarioRunner &runner, GameSeams &seams, QString *why);
    ~RealDriver() override;

    void awaitScreen(kit::Form *form) override;
    QPoint toDesktop(kit::Form *form, QPoint client) override;
    void move(QPoint desktop) override;
    void click(QPoint desktop) override;
    void doubleClick(QPoint desktop) override;
    void key(scenario::Key key) override;
    void type(const QString &text) override;
    void answerBox(scenario::Key key, const QString &verb) override;
    void close(kit::Form *form) override;
    void wait(qint64 ms) override;
    bool holdsWithin(const std::function<bool()> &condition, qint64 ms) override;
    void finishWaiting() override;
    void afterStep() override;
    void addToDump(QJsonObject &dump) const override;

private:
    explicit RealDriver(ScenarioRunner &runner);
    struct Wait;
    bool waitInRealTime(const std::function<bool()> &ready, qint64 ms, const std::function<void()> &then = {});
    void pressOnBox(scenario::Key key);
    void awaitKeyboard();

    ScenarioRunner &runner_;
    std::unique_ptr<RealDesktop> desktop_;
    std::unique_ptr<kit::TaskbarEntry> entry_;
    Wait *wait_ = nullptr;  // the step waiting in real time, if one is
};
