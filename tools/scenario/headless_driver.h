// Steps played headless: Qt's offscreen platform, input as Qt events sent to
// the screen windows, virtual time, boxes the script answers.
#pragma once
#include "tools/scenario/runner.h"

struct GameSeams;
namespace kit { class VirtualClock; }

class HeadlessDriver : public Driver {
public:
    // Fills in the headless seams, wired to the runner: virtual time, boxes
    // the script answers, recorded media and a shell copy that asks nothing.
    HeadlessDriver(ScenarioRunner &runner, GameSeams &seams);

    void awaitScreen(kit::Form *) override {}
    QPoint toDesktop(kit::Form *form, QPoint client) override;
    void move(QPoint desktop) override;
    void click(QPoint desktop) override;
    void doubleClick(QPoint desktop) override;
    void key(scenario::Key key) override;
    void type(const QString &text) override;
    void answerBox(scenario::Key key, const QString &verb) override;
    void close(kit::Form *form) override;
    void wait(qint64 ms) override;
    bool holdsWithin(const std::function<bool()> &condition, qint64) override { return condition(); }
    void finishWaiting() override;

private:
    ScenarioRunner &runner_;
    kit::VirtualClock *clock_ = nullptr;  // the game's, installed by the start-up
};
