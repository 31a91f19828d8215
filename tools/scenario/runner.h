// Plays a scenario's typed steps (script.h) against the real game. The runner
// decides what each step means for the game; a driver carries it out, headless
// (headless_driver.h: offscreen widgets, virtual time, scripted boxes) or on a
// real desktop (real_driver.h: input through the X server, real time).
//
// A modal box runs the following steps inside itself, as the real nested
// loop would run the player's input, until `ok` closes it.
#pragma once
#include "tools/scenario/script.h"

#include <QJsonObject>
#include <QPoint>
#include <QString>
#include <functional>

namespace kit { class Form; class RecordingMedia; }

// Where the two ways of playing a step differ: how input reaches the game,
// how time passes, how a box is answered.
class Driver {
public:
    virtual ~Driver() = default;
    // A pointer step is about to aim at this screen: it is up by now.
    virtual void awaitScreen(kit::Form *form) = 0;
    // Where a point of a screen's client area is on the desktop.
    virtual QPoint toDesktop(kit::Form *form, QPoint client) = 0;
    virtual void move(QPoint desktop) = 0;
    virtual void click(QPoint desktop) = 0;
    virtual void doubleClick(QPoint desktop) = 0;
    // Keys for the game's screens, with no box open.
    virtual void key(scenario::Key key) = 0;
    virtual void type(const QString &text) = 0;
    // Presses the key (Enter or Escape) on the front box and tells the runner
    // (boxAnswered) once the box has closed; with no box, fails the step
    // ("VERB: no box is open").
    virtual void answerBox(scenario::Key key, const QString &verb) = 0;
    // The window system's close for a screen.
    virtual void close(kit::Form *form) = 0;
    virtual void wait(qint64 ms) = 0;
    // Whether the condition holds: now, or within `ms` where time is real.
    virtual bool holdsWithin(const std::function<bool()> &condition, qint64 ms) = 0;
    // A box has opened: a wait in progress runs to its end first, as the
    // game's time runs on under the box.
    virtual void finishWaiting() = 0;
    // After each step that leaves the program running.
    virtual void afterStep() {}
    // What the driver adds to the dump.
    virtual void addToDump(QJsonObject &) const {}
};

class ScenarioRunner {
public:
    // `file` is the scenario as its messages name it; `folder` where it lies
    // (absolute), which snapshots' file names are relative to.
    ScenarioRunner(const QString &file, const QString &folder, QList<scenario::Step> steps);

    void setDriver(Driver *driver) { driver_ = driver; }
    // The media log the dump shows.
    void setMedia(kit::RecordingMedia *media) { media_ = media; }
    // A folder of the runner's own, removed when the scenario ends.
    void removeAtEnd(const QString &folder) { scratch_ = folder; }
    // Writes the dump to this file as the script ends (not when it fails).
    void setFinalDump(const QString &file) { finalDump_ = file; }

    // Runs steps until the script ends or fails; returns the exit code.
    int runToEnd();
    // The nested loop of a modal box: runs steps until the box is closed.
    void runWhileBoxOpen();
    // The same, for a box the driver announces from its own loop.
    void boxOpened();

    // For drivers: the front box has been answered.
    void boxAnswered() { ++okRequests_; }
    // For drivers: the step fails (exit 1) with this message, after "FILE:LINE: ".
    [[noreturn]] void fail(const QString &why);
    // The running step's "FILE:LINE".
    QString where() const;

private:
    enum Exit { Passed = 0, ExpectFailed = 1, Malformed = 2 };
    // Ends the run with this code: the program ends, the step is abandoned.
    [[noreturn]] void finish(Exit code, const QString &message = QString());
    [[noreturn]] void malformed(const QString &why);
    void runNextStep();
    void endOfScript();
    QJsonObject dump() const;
    // The screen a step names, once the game has made it.
    kit::Form *screen(const QString &name);

    void run(const scenario::PointerStep &step);
    void run(const scenario::CloseStep &step);
    void run(const scenario::TypeStep &step);
    void run(const scenario::KeyStep &step);
    void run(const scenario::WaitStep &step);
    void run(const scenario::OkStep &step);
    void run(const scenario::ExpectStep &step);
    void run(const scenario::DumpStep &step);
    void run(const scenario::SetStep &step);
    void run(const scenario::SnapshotStep &step);
    bool expectHolds(const scenario::ExpectStep &step, QString *failure) const;

    QString file_;
    QString folder_;
    QList<scenario::Step> steps_;
    Driver *driver_ = nullptr;
    int next_ = 0;      // index of the next step to run
    int current_ = 0;   // 1-based index of the step running
    int okRequests_ = 0;
    QPoint pointer_{-1, -1};  // where the last pointer step left the mouse
    kit::RecordingMedia *media_ = nullptr;
    QString scratch_;
    QString finalDump_;
    bool over_ = false;
    int exitCode_ = Passed;
};
