#include "tools/scenario/real_driver.h"

#include "app/desktop.h"
#include "kit/application.h"
#include "kit/boxes.h"
#include "kit/form.h"
#include "kit/recording_media.h"
#include "kit/shell_copy.h"
#include "kit/taskbar_entry.h"
#include "tools/scenario/real_desktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

using kit::Application;
using scenario::Key;

namespace {
// How long the game may take, in real time, to get where a step expects it.
constexpr qint64 kScreenDeadline = 10000;   // a screen a step points at comes up
constexpr qint64 kBoxDeadline = 30000;      // a box `ok` answers opens (a trip's end may be late)
constexpr qint64 kKeyboardDeadline = 20000; // the keyboard comes back to the game after a box
constexpr qint64 kStackingDeadline = 3000;  // the window manager restacks as asked
constexpr qint64 kCloseDeadline = 5000;     // a closed screen goes

// The program's boxes, each announced to the runner first: the box's own
// loop runs the script on.
class AnnouncedBoxes : public kit::Boxes {
public:
    AnnouncedBoxes(ScenarioRunner &runner, std::unique_ptr<kit::Boxes> boxes) : runner_(runner), boxes_(std::move(boxes)) {}
    void notice(const QString &text) override
    {
        announce();
        boxes_->notice(text);
    }
    void error(const QString &text) override
    {
        announce();
        boxes_->error(text);
    }

private:
    void announce()
    {
        ScenarioRunner *runner = &runner_;
        QTimer::singleShot(0, qApp, [runner] { runner->boxOpened(); });
    }
    ScenarioRunner &runner_;
    std::unique_ptr<kit::Boxes> boxes_;
};

// The program's media layer, with the log of requests a dump shows.
class LoggedMedia : public kit::RecordingMedia {
public:
    explicit LoggedMedia(std::unique_ptr<kit::Media> real) : real_(std::move(real)) {}
    void open(const void *player, const QString &path, QWidget *display) override
    {
        RecordingMedia::open(player, path, display);
        real_->open(player, path, display);
    }
    void play(const void *player) override
    {
        RecordingMedia::play(player);
        real_->play(player);
    }
    State state(const void *player) const override { return real_->state(player); }
    QString openFile(const void *player) const override { return real_->openFile(player); }
    void closeAll() override
    {
        RecordingMedia::closeAll();
        real_->closeAll();
    }

private:
    std::unique_ptr<kit::Media> real_;
};
}  // namespace

QString realTimeRefusal(const QStringList &lines)
{
    static const QString option = QStringLiteral("#option --no-real-time");
    for (const QString &line : lines)
        if (line.startsWith(option)) {
            const QString why = line.mid(option.size()).trimmed();
            return why.isEmpty() ? QStringLiteral("it cannot run in real time") : why;
        }
    return QString();
}

void RealDriver::preparePlatform()
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    prepareDesktopPlatform();
}

RealDriver::RealDriver(ScenarioRunner &runner) : runner_(runner) {}
RealDriver::~RealDriver() = default;

std::unique_ptr<RealDriver> RealDriver::open(ScenarioRunner &runner, GameSeams &seams, QString *why)
{
    std::unique_ptr<RealDriver> driver(new RealDriver(runner));
    driver->desktop_ = RealDesktop::open(why);
    if (!driver->desktop_)
        return nullptr;
    // The task-bar entry comes up with the title, before the first notice.
    driver->entry_ = std::make_unique<kit::TaskbarEntry>();
    seams = desktopSeams(*driver->entry_);
    seams.boxes = std::make_unique<AnnouncedBoxes>(runner, std::move(seams.boxes));
    seams.shell = std::make_unique<kit::SilentShellCopy>();
    auto media = std::make_unique<LoggedMedia>(std::move(seams.media));
    runner.setMedia(media.get());
    seams.media = std::move(media);
    return driver;
}

// A step waiting in real time. When a box opens meanwhile, the box's own loop
// finishes the wait (and what follows it) before it runs the later steps.
struct RealDriver::Wait {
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

bool RealDriver::waitInRealTime(const std::function<bool()> &ready, qint64 ms, const std::function<void()> &then)
{
    Wait wait{ready, then, {}, ms};
    wait.started.start();
    struct Restore {
        Wait *&slot;
        Wait *outer;
        ~Restore() { slot = outer; }
    } restore{wait_, wait_};
    wait_ = &wait;
    wait.finish();
    return wait.held;
}

void RealDriver::finishWaiting()
{
    // A box opening inside this one's finishing finishes it as well, first.
    if (wait_ && !wait_->done)
        wait_->finish();
}

void RealDriver::awaitScreen(kit::Form *form)
{
    // A screen the game is about to show (after a timer, a clip, a box) is
    // waited for; a box holds everything up, so then there is nothing to wait for.
    if (!Application::modal())
        waitInRealTime([this, form] { return (form->Visible() && desktop_->shows(form->widget())) || Application::modal() || Application::ended(); },
                       kScreenDeadline);
}

QPoint RealDriver::toDesktop(kit::Form *form, QPoint client)
{
    // Where the X server has the screen's window now: Qt's own idea of it may
    // lag behind the window manager's last move.
    return desktop_->toDesktop(form->widget(), client);
}

void RealDriver::move(QPoint desktop)
{
    desktop_->move(desktop);
}

void RealDriver::click(QPoint desktop)
{
    desktop_->click(desktop);
}

void RealDriver::doubleClick(QPoint desktop)
{
    desktop_->doubleClick(desktop);
}

void RealDriver::awaitKeyboard()
{
    // The X server sends keys to the window that has the keyboard. When a box
    // closes, the window manager hands the keyboard back to a screen in its
    // own time, and a key sent before then goes nowhere: as a player would,
    // the runner waits until the game's front screen has it again.
    const QList<kit::Form *> &stack = Application::stack();
    if (stack.isEmpty())
        return;
    QPointer<QWidget> front = stack.last()->widget();
    const bool ready = runEventsUntil([&] {
        return !front || Application::modal() || Application::ended() ||
               (QApplication::activeWindow() == front && desktop_->hasKeyboard(front));
    }, kKeyboardDeadline);
    if (!ready)
        runner_.fail(QStringLiteral("the keyboard did not come to %1 within %2 s")
                         .arg(stack.last()->instanceName()).arg(kKeyboardDeadline / 1000));
}

void RealDriver::key(Key key)
{
    awaitKeyboard();
    desktop_->key(key);
}

void RealDriver::type(const QString &text)
{
    awaitKeyboard();
    desktop_->type(text);
}

void RealDriver::pressOnBox(Key key)
{
    QPointer<QWidget> box = QApplication::activeModalWidget();
    if (!box)
        runner_.fail(QStringLiteral("%1: no box is open").arg(scenario::keyName(key)));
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
        desktop_->key(key);
    }
    if (box && box->isVisible())
        runner_.fail(QStringLiteral("the box did not close on %1").arg(scenario::keyName(key)));
    runner_.boxAnswered();
}

void RealDriver::answerBox(Key key, const QString &verb)
{
    // The box may still be on its way: a timer's tick comes late in real time.
    if (!waitInRealTime([] { return Application::modal() || Application::ended(); }, kBoxDeadline,
                        [this, key] { if (Application::modal()) pressOnBox(key); }))
        runner_.fail(QStringLiteral("%1: no box is open").arg(verb));
}

void RealDriver::close(kit::Form *form)
{
    // The main screen closes from the task-bar entry; any other from its
    // frame, which only a shown window has.
    QWidget *window = form->widget();
    if (form->isMainForm())
        window = entry_.get();
    else if (!form->Visible())
        return;
    desktop_->close(window);
    if (!Application::modal() || form->isMainForm())
        waitInRealTime([form] { return Application::ended() || !form->Visible(); }, kCloseDeadline);
}

void RealDriver::wait(qint64 ms)
{
    waitInRealTime([] { return Application::ended(); }, ms);
}

bool RealDriver::holdsWithin(const std::function<bool()> &condition, qint64 ms)
{
    return waitInRealTime(condition, ms);
}

void RealDriver::afterStep()
{
    auto game = [] {
        QStringList names;
        for (kit::Form *form : Application::stack())
            names << form->instanceName();
        return names;
    };
    if (!runEventsUntil([&] { return Application::ended() || desktop_->stacking() == game(); }, kStackingDeadline))
        runner_.fail(QStringLiteral("the window system stacks the screens [%1], the game [%2]")
                         .arg(desktop_->stacking().join(QLatin1String(", ")), game().join(QLatin1String(", "))));
}

void RealDriver::addToDump(QJsonObject &dump) const
{
    dump.insert(QStringLiteral("xstack"), QJsonArray::fromStringList(desktop_->stacking()));
}
