// The runner's steps in real mode: what takes input goes through the X server,
// what takes time takes real time, and every wait on a condition has a deadline.
#include "tools/scenario/real_mode.h"
#include "tools/scenario/runner.h"

#include "kit/application.h"
#include "kit/form.h"
#include "kit/taskbar_entry.h"
#include "tools/scenario/step_numbers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

using kit::Application;

namespace {
// How long the game may take, in real time, to get where a step expects it.
constexpr qint64 kScreenDeadline = 10000;  // a screen a step points at comes up
constexpr qint64 kBoxDeadline = 30000;     // a box `ok` answers opens (a trip's end may be late)
constexpr qint64 kStackingDeadline = 3000; // the window manager restacks as asked
constexpr qint64 kCloseDeadline = 5000;    // a closed screen goes
}  // namespace

// A step waiting in real time. When a box opens meanwhile, the box's own loop
// finishes the wait (and what follows it) before it runs the later steps.
struct ScenarioRunner::RealWait {
    std::function<bool()> ready;
    std::function<void()> then;
    QElapsedTimer started;
    qint64 ms = 0;
    bool done = false;
    bool held = false;

    void finish()
    {
        held = runEventsUntil([this] { return done || ready(); }, qMax<qint64>(0, ms - started.elapsed()));
        if (done)
            return;  // a box's loop inside finished it
        done = true;
        if (then)
            then();
    }
};

bool ScenarioRunner::waitInRealTime(const std::function<bool()> &ready, qint64 ms, const std::function<void()> &then)
{
    RealWait wait{ready, then, {}, ms};
    wait.started.start();
    struct Restore {
        RealWait *&slot;
        RealWait *outer;
        ~Restore() { slot = outer; }
    } restore{realWait_, realWait_};
    realWait_ = &wait;
    wait.finish();
    return wait.held;
}

void ScenarioRunner::finishRealWait()
{
    // A box opening inside this one's finishing finishes it as well, first.
    if (realWait_ && !realWait_->done)
        realWait_->finish();
}

void ScenarioRunner::boxOpened()
{
    try {
        runWhileBoxOpen();
    } catch (...) {
        // finish() has ended the program; the box's loop ends with it.
    }
}

void ScenarioRunner::awaitScreen(kit::Form *form)
{
    // A screen the game is about to show (after a timer, a clip, a box) is
    // waited for; a box holds everything up, so then there is nothing to wait for.
    if (!Application::modal())
        waitInRealTime([this, form] { return (form->Visible() && real_->shows(form->widget())) || Application::modal() || Application::ended(); },
                       kScreenDeadline);
}

void ScenarioRunner::realPointer(const QString &verb, kit::Form *form, QPoint client)
{
    // Where the X server has the screen's window now: Qt's own idea of it may
    // lag behind the window manager's last move.
    const QPoint desktop = real_->toDesktop(form->widget(), client);
    static const bool trace = qEnvironmentVariableIsSet("TARNVALE_SCENARIO_TRACE");
    if (trace)
        std::fprintf(stderr, "  %s at %d,%d\n", qPrintable(verb), desktop.x(), desktop.y());
    // A window system reports no move without motion: to move "again" to where
    // the pointer already is, it first steps a pixel aside.
    if (verb == QLatin1String("move") && desktop == pointer_)
        real_->move(desktop - QPoint(1, 0));
    pointer_ = desktop;
    if (verb == QLatin1String("move"))
        real_->move(desktop);
    else if (verb == QLatin1String("click"))
        real_->click(desktop);
    else
        real_->doubleClick(desktop);
}

void ScenarioRunner::pressOnBox(const QString &key)
{
    QPointer<QWidget> box = QApplication::activeModalWidget();
    if (!box)
        finish(ExpectFailed, QStringLiteral("%1: %2: no box is open").arg(where(), key));
    // The player looks at the box before pressing: it is up and has the keyboard.
    runEventsUntil([&] { return !box || (box->isVisible() && box->windowHandle() && box->windowHandle()->isExposed()); },
                   kScreenDeadline);
    // The window manager may hand the keyboard on once more as the box comes
    // up (to a screen the game activated just before): the player then looks
    // again and presses again.
    for (int attempt = 0; attempt < 3 && box && box->isVisible(); ++attempt) {
        if (QApplication::activeWindow() != box) {
            box->activateWindow();
            runEventsUntil([&] { return !box || QApplication::activeWindow() == box; }, kScreenDeadline);
        }
        real_->key(key);
    }
    if (box && box->isVisible())
        finish(ExpectFailed, QStringLiteral("%1: the box did not close on %2").arg(where(), key));
    ++okRequests_;
}

bool ScenarioRunner::realStep(const QString &verb, const QString &rest)
{
    if (verb == QLatin1String("wait")) {
        const auto ms = step_numbers::parse(rest, 0, step_numbers::kLongestWait);
        if (!ms)
            malformed(QStringLiteral("wait needs a number of milliseconds from 0 to %1").arg(step_numbers::kLongestWait));
        waitInRealTime([] { return Application::ended(); }, *ms);
        return true;
    }
    if (verb == QLatin1String("ok") || (verb == QLatin1String("key") && rest.trimmed() != QLatin1String("Space") && Application::modal())) {
        if (verb == QLatin1String("ok") && !rest.trimmed().isEmpty())
            malformed(QStringLiteral("ok takes nothing after it"));
        const QString key = verb == QLatin1String("ok") ? QStringLiteral("Enter") : rest.trimmed();
        if (key != QLatin1String("Enter") && key != QLatin1String("Escape"))
            malformed(QStringLiteral("unknown key \"%1\" (Enter, Escape or Space)").arg(key));
        // The box may still be on its way: a timer's tick comes late in real time.
        if (!waitInRealTime([] { return Application::modal() || Application::ended(); }, kBoxDeadline,
                            [this, key] { if (Application::modal()) pressOnBox(key); }))
            finish(ExpectFailed, QStringLiteral("%1: %2: no box is open").arg(where(), verb));
        return true;
    }
    if (verb == QLatin1String("key")) {
        const QString name = rest.trimmed();
        if (name != QLatin1String("Enter") && name != QLatin1String("Escape") && name != QLatin1String("Space"))
            malformed(QStringLiteral("unknown key \"%1\" (Enter, Escape or Space)").arg(name));
        real_->key(name);
        return true;
    }
    if (verb == QLatin1String("type")) {
        // The rest of the line, as typed: only the single separating space is dropped.
        const QString line = lines_[current_ - 1].text.trimmed();
        const QString text = line.mid(4).startsWith(QLatin1Char(' ')) ? line.mid(5) : QString();
        if (!Application::modal())  // the box would take the keys
            real_->type(text);
        return true;
    }
    if (verb == QLatin1String("close")) {
        kit::Form *form = Application::form(rest.trimmed());
        if (!form)
            malformed(QStringLiteral("unknown screen \"%1\"").arg(rest.trimmed()));
        // The main screen closes from the task-bar entry; any other from its
        // frame, which only a shown window has.
        QWidget *window = form->widget();
        if (form->isMainForm()) {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (dynamic_cast<kit::TaskbarEntry *>(w))
                    window = w;
        } else if (!form->Visible()) {
            return true;
        }
        real_->close(window);
        if (!Application::modal() || form->isMainForm())
            waitInRealTime([form] { return Application::ended() || !form->Visible(); }, kCloseDeadline);
        return true;
    }
    return false;
}

void ScenarioRunner::checkStacking()
{
    if (Application::ended() || over_)
        return;
    auto game = [] {
        QStringList names;
        for (kit::Form *form : Application::stack())
            names << form->instanceName();
        return names;
    };
    if (!runEventsUntil([&] { return Application::ended() || real_->stacking() == game(); }, kStackingDeadline))
        finish(ExpectFailed, QStringLiteral("%1: the window system stacks the screens [%2], the game [%3]")
                                 .arg(where())
                                 .arg(real_->stacking().join(QLatin1String(", ")), game().join(QLatin1String(", "))));
}
