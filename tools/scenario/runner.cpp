#include "tools/scenario/runner.h"

#include "kit/application.h"
#include "kit/clock.h"
#include "kit/control.h"
#include "kit/desktop_input.h"
#include "kit/form.h"
#include "kit/headless.h"
#include "tools/scenario/dump.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWidget>
#include <cstdio>

using kit::Application;
using namespace scenario;

namespace {
// Thrown by finish() to abandon the running step; caught where the step was
// called, so it never crosses the game's own frames.
struct ScenarioOver {};

bool traced()
{
    static const bool trace = qEnvironmentVariableIsSet("TARNVALE_SCENARIO_TRACE");
    return trace;
}
}  // namespace

ScenarioRunner::ScenarioRunner(const QString &file, const QString &folder, QList<Step> steps)
    : file_(file), folder_(folder), steps_(std::move(steps))
{
}

QString ScenarioRunner::where() const
{
    if (current_ < 1 || current_ > steps_.size())
        return file_;
    return steps_[current_ - 1].where();
}

void ScenarioRunner::finish(Exit code, const QString &message)
{
    if (!message.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(message));
    if (!over_) {
        over_ = true;
        exitCode_ = code;
        // The game may be deep inside nested box loops. Ending the program
        // makes every box return at once and every handler and timer inert,
        // so the loops unwind by themselves and main returns normally.
        Application::terminate();
    }
    throw ScenarioOver{};
}

void ScenarioRunner::fail(const QString &why)
{
    finish(ExpectFailed, QStringLiteral("%1: %2").arg(where(), why));
}

void ScenarioRunner::malformed(const QString &why)
{
    finish(Malformed, QStringLiteral("%1: %2").arg(where(), why));
}

void ScenarioRunner::runNextStep()
{
    current_ = ++next_;
    const Step &step = steps_[current_ - 1];
    if (traced())
        std::fprintf(stderr, "%s: %s\n", qPrintable(where()), qPrintable(toLine(step.action)));
    try {
        const bool observes = std::holds_alternative<ExpectStep>(step.action) ||
                              std::holds_alternative<DumpStep>(step.action) ||
                              std::holds_alternative<SnapshotStep>(step.action);
        if (Application::ended() && !observes)
            malformed(QStringLiteral("the program has ended: only expect and dump may follow"));
        std::visit([this](const auto &action) { run(action); }, step.action);
        if (!over_ && !Application::ended())
            driver_->afterStep();
    } catch (const ScenarioOver &) {
    }
}

void ScenarioRunner::endOfScript()
{
    try {
        if (!finalDump_.isEmpty() && !over_) {
            QFile file(finalDump_);
            if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(dump()).toJson()) < 0)
                malformed(QStringLiteral("cannot write the final dump to %1").arg(finalDump_));
        }
        finish(Passed);
    } catch (const ScenarioOver &) {
    }
}

int ScenarioRunner::runToEnd()
{
    while (!over_ && next_ < steps_.size())
        runNextStep();
    endOfScript();
    std::fflush(stdout);
    if (!scratch_.isEmpty())
        QDir(scratch_).removeRecursively();
    return exitCode_;
}

void ScenarioRunner::runWhileBoxOpen()
{
    const int depth = int(Application::openBoxes().size());
    // A box opened during a wait lets the wait run on.
    driver_->finishWaiting();
    while (!Application::ended() && !over_) {
        if (okRequests_ > 0 && int(Application::openBoxes().size()) == depth) {
            --okRequests_;
            return;
        }
        if (next_ >= steps_.size())
            return endOfScript();
        runNextStep();
    }
}

void ScenarioRunner::boxOpened()
{
    try {
        runWhileBoxOpen();
    } catch (...) {
        // finish() has ended the program; the box's loop ends with it.
    }
}

kit::Form *ScenarioRunner::screen(const QString &name)
{
    // The script named a screen the game makes, but this one is not made yet
    // (the font notice comes before the other screens).
    kit::Form *form = Application::form(name);
    if (!form)
        malformed(QStringLiteral("screen \"%1\" is not created yet").arg(name));
    return form;
}

void ScenarioRunner::run(const PointerStep &step)
{
    kit::Form *form = screen(step.screen);
    driver_->awaitScreen(form);
    QPoint client = step.point;
    if (!step.control.isEmpty()) {
        kit::Control *control = form->control(step.control);
        if (!control || !control->widget())
            malformed(QStringLiteral("screen %1 has no control \"%2\" to point at").arg(step.screen, step.control));
        client = kit::DesktopInput::aimAt(control) - form->widget()->geometry().topLeft();
        if (!step.entry.isEmpty()) {
            QPoint local;
            if (!control->aimAtEntry(step.entry, &local))
                fail(QStringLiteral("%1.%2 has no entry \"%3\"").arg(step.screen, step.control, step.entry));
            client = control->widget()->mapTo(form->widget(), local);
        }
    }
    const QPoint desktop = driver_->toDesktop(form, client);
    if (traced())
        std::fprintf(stderr, "  %s at %d,%d\n", qPrintable(verb(step.action)), desktop.x(), desktop.y());
    // A window system reports no move without motion: to move "again" to where
    // the pointer already is, it first steps a pixel aside.
    if (step.action == PointerStep::Move && desktop == pointer_)
        driver_->move(desktop - QPoint(1, 0));
    pointer_ = desktop;
    switch (step.action) {
    case PointerStep::Move: return driver_->move(desktop);
    case PointerStep::Click: return driver_->click(desktop);
    case PointerStep::DoubleClick: return driver_->doubleClick(desktop);
    }
}

void ScenarioRunner::run(const CloseStep &step)
{
    driver_->close(screen(step.screen));
}

void ScenarioRunner::run(const TypeStep &step)
{
    if (!Application::modal())  // the box would take the keys
        driver_->type(step.text);
}

void ScenarioRunner::run(const KeyStep &step)
{
    // The front box takes the key: Enter and Escape press its OK.
    if (Application::modal()) {
        if (step.key != Key::Space)
            driver_->answerBox(step.key, QStringLiteral("key"));
        return;
    }
    driver_->key(step.key);
}

void ScenarioRunner::run(const WaitStep &step)
{
    driver_->wait(step.ms);
}

void ScenarioRunner::run(const OkStep &)
{
    driver_->answerBox(Key::Enter, QStringLiteral("ok"));
}

void ScenarioRunner::run(const ExpectStep &step)
{
    QString failure;
    // In real time a timer's tick comes a little late: the expectation may
    // take that long to hold.
    if (!driver_->holdsWithin([&] { return expectHolds(step, &failure); }, 5000))
        finish(ExpectFailed, failure);
}

void ScenarioRunner::run(const DumpStep &)
{
    std::printf("%s\n", QJsonDocument(dump()).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

void ScenarioRunner::run(const SetStep &step)
{
    *gameVariable(step.variable) = step.value;
}

void ScenarioRunner::run(const SnapshotStep &step)
{
    // A picture of one screen as drawn now.
    if (!kit::snapshot(screen(step.screen)).save(QDir(folder_).absoluteFilePath(step.file)))
        malformed(QStringLiteral("snapshot: cannot write %1").arg(step.file));
}

// Resolves a dot-separated path in the dump; negative indexes count from the end.
static bool lookUp(const QJsonValue &root, const QString &path, QJsonValue *out)
{
    QJsonValue value = root;
    for (const QString &segment : path.split(QLatin1Char('.'))) {
        bool numeric = false;
        const int index = segment.toInt(&numeric);
        if (value.isArray() && numeric) {
            const QJsonArray array = value.toArray();
            const int i = index < 0 ? int(array.size()) + index : index;
            if (i < 0 || i >= array.size())
                return false;
            value = array.at(i);
        } else if (value.isObject() && value.toObject().contains(segment)) {
            value = value.toObject().value(segment);
        } else {
            return false;
        }
    }
    *out = value;
    return true;
}

static QString show(const QJsonValue &v)
{
    const QJsonDocument doc(QJsonArray{v});
    QString text = QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
    return text.mid(1, text.size() - 2);
}

QJsonObject ScenarioRunner::dump() const
{
    QJsonObject state = dumpGame(Application::clock().now(), media_);
    driver_->addToDump(state);
    return state;
}

bool ScenarioRunner::expectHolds(const ExpectStep &step, QString *failure) const
{
    const QString op = operatorName(step.op);
    const QJsonValue root = dump();
    QJsonValue expected = step.expected;
    if (!step.reference.isEmpty() && !lookUp(root, step.reference, &expected)) {
        *failure = QStringLiteral("%1: expect: no value at %2").arg(where(), step.value);
        return false;
    }
    QJsonValue actual;
    if (!lookUp(root, step.path, &actual)) {
        *failure = QStringLiteral("%1: expect %2 %3 %4: there is no %2").arg(where(), step.path, op, step.value);
        return false;
    }

    bool holds = false;
    switch (step.op) {
    case ExpectStep::Equals: holds = actual == expected; break;
    case ExpectStep::Differs: holds = actual != expected; break;
    case ExpectStep::Contains:
        if (actual.isString() && expected.isString())
            holds = actual.toString().contains(expected.toString());
        else if (actual.isArray())
            holds = actual.toArray().contains(expected);
        else if (actual.isObject() && expected.isString())
            holds = actual.toObject().contains(expected.toString());
        break;
    }
    if (!holds)
        *failure = QStringLiteral("%1: expect %2 %3 %4 failed: expected %5, actual %6")
                       .arg(where(), step.path, op, step.value, show(expected), show(actual));
    return holds;
}
