// A play session on a real desktop written down as a scenario
// (tarnvale-scenario --record FILE): the game as the program sets it up, and
// every input the player gives it, as steps of the scenario language, each
// after a `wait` for the game time since the step before (game_clock.h), so
// that a replay puts every input on the same side of every tick. At the end
// (the program ends, or the recorder is stopped) it adds the final state as
// `expect` lines. Every line is flushed as it is written: a recording cut
// short is still a scenario, up to its last step.
#pragma once
#include "tools/scenario/script.h"

#include <QAbstractNativeEventFilter>
#include <QFile>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QEvent>
#include <memory>
#include <optional>

class GameClock;
class QMouseEvent;
class QKeyEvent;
namespace kit { class Boxes; class Form; }

class Recorder : public QObject, private QAbstractNativeEventFilter {
public:
    // `entry` is the program's task-bar entry: closing it ends the program.
    Recorder(GameClock &clock, QWidget *entry);
    ~Recorder() override;

    // Starts the file with its header; false, and why, when it cannot be written.
    bool open(const QString &file, QString *why);
    // The program's boxes, each one's closing written as `ok`.
    std::unique_ptr<kit::Boxes> recordBoxes(std::unique_ptr<kit::Boxes> boxes);
    // From now on the player's input is written down.
    void start();
    // Writes the final state, once: `stopped` when the recorder was stopped
    // while the game ran (its time up to now is waited for first).
    void finish(bool stopped);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *result) override;
    void pointer(QEvent::Type type, QWidget *widget, const QMouseEvent &event);
    void key(const QKeyEvent &event);
    void boxAnswered();

    // What a pointer at this desktop point aims at, as a step would name it.
    scenario::PointerStep aimFor(kit::Form *form, QPoint desktop) const;
    // Writes the step after a wait for the game time since the last one.
    void write(const scenario::Action &action);
    // Writes the step in place of the last one (a click that became a
    // double-click, more letters of a typed word).
    void rewriteLast(const scenario::Action &action);
    void writeLine(const QString &line);

    GameClock &clock_;
    QPointer<QWidget> entry_;
    QFile file_;
    bool recording_ = false;
    bool finished_ = false;
    qint64 lastTime_ = 0;             // the game time of the last step written
    qint64 lastLineAt_ = -1;          // where the last step's line starts in the file
    std::optional<scenario::Action> last_;
    quint64 ticksAtLast_ = 0;         // the clock's ticks when the last step was written
    QString pointerAt_;               // what the pointer is over: "SCREEN.CONTROL", "SCREEN" or empty
    QString pressedOn_;               // where the left button went down
    bool doubleClicking_ = false;     // the release of a double-click's second press is to come
    QString lastEvent_;               // an input event passed on to a parent is seen once
};

// The whole --record run: the program's own set-up on the X display, with
// the recorder watching; returns the exit code.
int recordSession(const QString &file, const QString &fontsDir);
