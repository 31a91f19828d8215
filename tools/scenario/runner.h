// Plays a scenario file against the real game, headless: offscreen widgets,
// virtual time, scripted boxes, recording media, a temporary fonts folder.
//
// A modal box runs the following steps inside itself, as the real nested
// loop would run the player's input, until `ok` closes it.
#pragma once
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

class QJsonObject;
class RealDesktop;
struct GameSeams;
namespace kit { class Form; class VirtualClock; class RecordingMedia; }

class ScenarioRunner {
public:
    // `include FILE` lines are replaced by that file's steps (FILE relative to
    // the including file's folder); a missing file or an include cycle is a
    // malformed step at the include. `folder` is where `file` lies (absolute),
    // when it is not the folder `file` names from the working directory.
    ScenarioRunner(const QString &file, const QStringList &lines, const QString &folder = QString());

    // Runs steps until the script ends or fails; returns the exit code.
    int runToEnd();
    // The nested loop of a modal box: runs steps until the box is closed.
    void runWhileBoxOpen();

    void setClock(kit::VirtualClock *clock) { clock_ = clock; }
    void setMedia(kit::RecordingMedia *media) { media_ = media; }
    // The headless seams, wired to this runner: virtual time, boxes the script
    // answers, recorded media and a shell copy that asks nothing.
    void provideHeadlessSeams(GameSeams &seams);
    // A folder of the runner's own, removed when the scenario ends.
    void removeAtEnd(const QString &folder) { scratch_ = folder; }
    // Writes the dump to this file as the script ends (not when it fails).
    void setFinalDump(const QString &file) { finalDump_ = file; }
    // When the script has run out, `playOn` takes over the game where it
    // stands instead of ending it; `insideBox` when that is inside a box,
    // which `playOn` must answer before it returns.
    void setHandOver(std::function<void(bool insideBox)> playOn) { handOver_ = std::move(playOn); }

    // Real mode (real_steps.cpp): input through the X server, real time, and
    // after every step the window system's stacking checked against the game's.
    void setRealDesktop(RealDesktop *desktop) { real_ = desktop; }
    // Real mode: a box has opened; its own loop runs the script on.
    void boxOpened();

private:
    enum Exit { Passed = 0, ExpectFailed = 1, Malformed = 2 };
    // Ends the run with this code: the program ends, the step is abandoned.
    [[noreturn]] void finish(Exit code, const QString &message = QString());
    void runNextStep();
    void endOfScript(bool insideBox = false);
    [[noreturn]] void malformed(const QString &why);
    void step(const QString &line);
    void pointerStep(const QString &verb, const QString &rest);
    void expectStep(const QString &rest);
    bool expectHolds(const QString &rest, QString *failure);
    QJsonObject dump() const;

    // Real mode's own ways with the steps that take input or time.
    struct RealWait;
    void awaitScreen(kit::Form *form);
    void realPointer(const QString &verb, kit::Form *form, QPoint client);
    bool realStep(const QString &verb, const QString &rest);
    bool waitInRealTime(const std::function<bool()> &ready, qint64 ms, const std::function<void()> &then = {});
    void finishRealWait();
    void pressOnBox(const QString &key);
    void checkStacking();

    // One step as written: the file it stands in and its 1-based number there.
    struct Line {
        QString file;  // as the reader knows it
        int number = 0;
        QString text;
        QString fault;  // a bad include: running this line fails with it
    };
    void expand(const QString &file, const QString &folder, const QStringList &lines, QStringList &including);
    // "FILE:LINE" of the step running.
    QString where() const;

    QString file_;
    QString folder_;
    QList<Line> lines_;
    int next_ = 0;      // index of the next line to run
    int current_ = 0;   // 1-based index of the line running
    int okRequests_ = 0;
    QPoint pointer_{-1, -1};  // where the last pointer step left the mouse
    kit::VirtualClock *clock_ = nullptr;
    kit::RecordingMedia *media_ = nullptr;
    QString scratch_;
    QString finalDump_;
    std::function<void(bool)> handOver_;
    RealDesktop *real_ = nullptr;
    RealWait *realWait_ = nullptr;  // the step waiting in real time, if one is
    bool over_ = false;
    int exitCode_ = Passed;
};
