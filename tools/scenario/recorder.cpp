#include "tools/scenario/recorder.h"

#include "app/desktop.h"
#include "app/startup.h"
#include "kit/application.h"
#include "kit/boxes.h"
#include "kit/control.h"
#include "kit/desktop_input.h"
#include "kit/form.h"
#include "kit/shell_copy.h"
#include "kit/taskbar_entry.h"
#include "kit/window_hints.h"
#include "tools/scenario/dump.h"
#include "tools/scenario/game_clock.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

using kit::Application;
using namespace scenario;

namespace {

// The program's boxes; the player's answer to each is an `ok`.
class RecordedBoxes : public kit::Boxes {
public:
    RecordedBoxes(std::unique_ptr<kit::Boxes> boxes, std::function<void()> answered)
        : boxes_(std::move(boxes)), answered_(std::move(answered)) {}
    void notice(const QString &text) override
    {
        boxes_->notice(text);
        answered_();
    }
    void error(const QString &text) override
    {
        boxes_->error(text);
        answered_();
    }

private:
    std::unique_ptr<kit::Boxes> boxes_;
    std::function<void()> answered_;
};

// A value as an `expect` line writes it.
QString json(const QJsonValue &value)
{
    const QString array = QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
    return array.mid(1, array.size() - 2);
}

QString target(const PointerStep &step)
{
    return step.control.isEmpty() ? step.screen : step.screen + QLatin1Char('.') + step.control;
}

// Ctrl+C (or a hang-up, or a polite kill) in the recorder's terminal ends the
// recording with the state the game is in: the signal only writes a byte,
// which the event loop reads.
int signalPipe[2] = {-1, -1};
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

Recorder::Recorder(GameClock &clock, QWidget *entry) : clock_(clock), entry_(entry) {}

Recorder::~Recorder()
{
    if (recording_) {
        qApp->removeEventFilter(this);
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool Recorder::open(const QString &file, QString *why)
{
    file_.setFileName(file);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        *why = QStringLiteral("cannot write %1: %2").arg(file, file_.errorString());
        return false;
    }
    const QSize desktop = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize();
    writeLine(QStringLiteral("# A play session recorded by tarnvale-scenario --record on %1")
                  .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm 'UTC'"))));
    writeLine(QStringLiteral("# The game: %1 %2; the desktop: %3x%4")
                  .arg(QStringLiteral("Tarnvale (Demo)"), QStringLiteral(TARNVALE_VERSION))
                  .arg(desktop.width())
                  .arg(desktop.height()));
    writeLine(QStringLiteral("# Waits are in the game's time, so every input replays on its side of every tick:"));
    writeLine(QStringLiteral("#   tarnvale-scenario FILE (headless), tarnvale-scenario --real FILE (on a desktop)"));
    return true;
}

std::unique_ptr<kit::Boxes> Recorder::recordBoxes(std::unique_ptr<kit::Boxes> boxes)
{
    return std::make_unique<RecordedBoxes>(std::move(boxes), [this] { boxAnswered(); });
}

void Recorder::start()
{
    recording_ = true;
    qApp->installEventFilter(this);
    // Installed after the task-bar entry's: it sees the close requests first.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

void Recorder::writeLine(const QString &line)
{
    file_.write((line + QLatin1Char('\n')).toUtf8());
    file_.flush();
}

void Recorder::write(const Action &action)
{
    if (!recording_ || finished_)
        return;
    const qint64 time = clock_.inputTime();
    clock_.enter(time);  // what the input sets going counts from here
    if (time > lastTime_)
        writeLine(toLine(WaitStep{time - lastTime_}));
    lastTime_ = time;
    lastLineAt_ = file_.pos();
    writeLine(toLine(action));
    last_ = action;
    ticksAtLast_ = clock_.ticksFired();
}

void Recorder::rewriteLast(const Action &action)
{
    file_.resize(lastLineAt_);
    file_.seek(lastLineAt_);
    writeLine(toLine(action));
    last_ = action;
}

void Recorder::boxAnswered()
{
    // A box the program's end closed was not answered.
    if (!Application::ended())
        write(OkStep{});
}

PointerStep Recorder::aimFor(kit::Form *form, QPoint desktop) const
{
    PointerStep step;
    step.screen = form->instanceName();
    const QPoint client = form->widget()->mapFromGlobal(desktop);
    step.point = client;
    kit::Control *control = kit::DesktopInput::controlAt(form, client);
    if (!control)
        return step;
    // A step names a control only where the replay, aiming at the control's
    // middle (or at the entry), finds the same control: otherwise the point.
    const QPoint middle = kit::DesktopInput::aimAt(control) - form->widget()->geometry().topLeft();
    if (kit::DesktopInput::controlAt(form, middle) != control)
        return step;
    if (auto *list = qobject_cast<QListWidget *>(control->widget())) {
        QListWidgetItem *item = list->itemAt(list->viewport()->mapFromGlobal(desktop));
        if (!item)
            return step;  // below the last entry
        const QList<QListWidgetItem *> same = list->findItems(item->text(), Qt::MatchExactly);
        if (item->text().trimmed().isEmpty() || item->text() != item->text().trimmed() || same.first() != item)
            return step;
        step.entry = item->text();
    }
    step.control = control->Name();
    return step;
}

bool Recorder::eventFilter(QObject *watched, QEvent *event)
{
    if (!event->spontaneous() || finished_ || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto &mouse = static_cast<const QMouseEvent &>(*event);
        // Qt passes an input event a widget leaves to its parents: once is enough.
        const QString seen = QStringLiteral("%1 %2 %3,%4").arg(int(event->type())).arg(mouse.timestamp())
                                 .arg(mouse.globalPosition().x()).arg(mouse.globalPosition().y());
        if (seen != lastEvent_) {
            lastEvent_ = seen;
            pointer(event->type(), widget, mouse);
        }
        break;
    }
    case QEvent::KeyPress: {
        const auto &keyEvent = static_cast<const QKeyEvent &>(*event);
        const QString seen = QStringLiteral("key %1 %2").arg(keyEvent.timestamp()).arg(keyEvent.key());
        if (seen != lastEvent_ && kit::Form::of(widget->window())) {
            lastEvent_ = seen;
            key(keyEvent);
        }
        break;
    }
    default: break;
    }
    return false;
}

void Recorder::pointer(QEvent::Type type, QWidget *widget, const QMouseEvent &event)
{
    kit::Form *form = kit::Form::of(widget->window());
    if (!form || Application::modal())
        return;  // a box's own buttons: its closing is the `ok`
    const QPoint desktop = event.globalPosition().toPoint();
    PointerStep step = aimFor(form, desktop);
    const QString over = target(step);
    switch (type) {
    case QEvent::MouseMove:
        // Only what changes the game: the pointer coming over another
        // control (its hint, its mouse-move handler) or off them.
        if (over != pointerAt_) {
            step.action = PointerStep::Move;
            write(step);
        }
        break;
    case QEvent::MouseButtonPress:
        if (event.button() == Qt::LeftButton)
            pressedOn_ = over;
        break;
    case QEvent::MouseButtonDblClick:
        // The second press of a double-click: the click just written becomes one.
        if (event.button() == Qt::LeftButton && last_ && std::holds_alternative<PointerStep>(*last_) &&
            std::get<PointerStep>(*last_).action == PointerStep::Click && target(std::get<PointerStep>(*last_)) == over) {
            step.action = PointerStep::DoubleClick;
            rewriteLast(step);
            doubleClicking_ = true;
        }
        pressedOn_ = over;
        break;
    case QEvent::MouseButtonRelease:
        // A click is a press and a release on the same control (a drag off it
        // clicks nothing); it is handled on the release, so it is timed there.
        if (event.button() == Qt::LeftButton && !doubleClicking_ && pressedOn_ == over) {
            step.action = PointerStep::Click;
            write(step);
        }
        doubleClicking_ = false;
        pressedOn_.clear();
        break;
    default: break;
    }
    pointerAt_ = over;
}

void Recorder::key(const QKeyEvent &event)
{
    if (Application::modal())
        return;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return write(KeyStep{Key::Enter});
    case Qt::Key_Escape: return write(KeyStep{Key::Escape});
    case Qt::Key_Space: return write(KeyStep{Key::Space});
    default: break;
    }
    const QString text = event.text();
    const bool printable = !text.isEmpty() && text.at(0).isPrint() &&
                           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!printable) {
        static const QList<int> modifiers{Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_AltGr,
                                          Qt::Key_CapsLock};
        if (modifiers.contains(event.key()) || !recording_ || finished_)
            return;
        // The scenario language has no such key: the replay will lack it.
        writeLine(QStringLiteral("# a key the scenario language lacks was pressed here: %1")
                      .arg(QKeySequence(event.key()).toString()));
        last_.reset();  // the lines before it stay as they are
        return;
    }
    // Letters typed with no tick in between make one line.
    if (last_ && std::holds_alternative<TypeStep>(*last_) && clock_.ticksFired() == ticksAtLast_) {
        clock_.enter(clock_.inputTime());
        return rewriteLast(TypeStep{std::get<TypeStep>(*last_).text + text});
    }
    write(TypeStep{text});
}

bool Recorder::nativeEventFilter(const QByteArray &type, void *message, qintptr *)
{
    if (type != "xcb_generic_event_t" || finished_)
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    auto *client = reinterpret_cast<xcb_client_message_event_t *>(event);
    if (client->format != 32 || client->data.data32[0] != kit::WindowHints::atom("WM_DELETE_WINDOW"))
        return false;
    // The window manager's close, for the task-bar entry (the program) or a screen.
    if (entry_ && client->window == xcb_window_t(entry_->internalWinId())) {
        write(CloseStep{QStringLiteral("Form1")});
        return false;
    }
    for (kit::Form *form : Application::forms())
        if (client->window == xcb_window_t(form->widget()->internalWinId()))
            write(CloseStep{form->instanceName()});
    return false;
}

void Recorder::finish(bool stopped)
{
    if (finished_ || !file_.isOpen())
        return;
    if (stopped && !Application::ended()) {
        // The game's time up to the stop, so a replay ends at the same tick.
        const qint64 time = clock_.inputTime();
        if (time > lastTime_)
            writeLine(toLine(WaitStep{time - lastTime_}));
    }
    finished_ = true;
    const QJsonObject state = dumpGame(clock_.now(), nullptr);
    writeLine(QString());
    writeLine(stopped ? QStringLiteral("# The state when the recording was stopped")
                      : QStringLiteral("# The state as the program ended"));
    auto expect = [this](const QString &path, const QJsonValue &value) {
        ExpectStep step;
        step.path = path;
        step.value = json(value);
        writeLine(toLine(step));
    };
    expect(QStringLiteral("running"), state.value(QLatin1String("running")));
    const QJsonObject vars = state.value(QLatin1String("vars")).toObject();
    for (auto var = vars.begin(); var != vars.end(); ++var)
        expect(QStringLiteral("vars.") + var.key(), var.value());
    expect(QStringLiteral("stack"), state.value(QLatin1String("stack")));
    expect(QStringLiteral("boxes"), state.value(QLatin1String("boxes")));
    const QJsonObject screens = state.value(QLatin1String("screens")).toObject();
    for (const QJsonValue &name : state.value(QLatin1String("stack")).toArray()) {
        const QJsonObject screen = screens.value(name.toString()).toObject();
        const QString path = QStringLiteral("screens.") + name.toString();
        expect(path + QStringLiteral(".caption"), screen.value(QLatin1String("caption")));
        const QJsonObject controls = screen.value(QLatin1String("controls")).toObject();
        for (auto control = controls.begin(); control != controls.end(); ++control) {
            const QJsonObject fields = control.value().toObject();
            if (!fields.value(QLatin1String("visible")).toBool())
                continue;
            for (const char *field : {"caption", "text"})
                if (fields.contains(QLatin1String(field)))
                    expect(QStringLiteral("%1.controls.%2.%3").arg(path, control.key(), QLatin1String(field)),
                           fields.value(QLatin1String(field)));
        }
    }
    file_.close();
}

int recordSession(const QString &file, const QString &fontsDir)
{
    kit::TaskbarEntry entry;
    GameSeams seams = desktopSeams(entry);
    auto clock = std::make_unique<GameClock>();
    Recorder recorder(*clock, &entry);
    QString why;
    if (!recorder.open(file, &why)) {
        std::fprintf(stderr, "tarnvale-scenario: %s\n", qPrintable(why));
        return 2;
    }
    seams.clock = std::move(clock);
    seams.boxes = recorder.recordBoxes(std::move(seams.boxes));
    // The font copy answers its own questions, as in a replay, and goes to a
    // fonts folder of the run's own: a replay starts from the same place.
    seams.shell = std::make_unique<kit::SilentShellCopy>();
    seams.fontsFolder = fontsDir;

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
        auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
        QObject::connect(notifier, &QSocketNotifier::activated, qApp, [&recorder, notifier] {
            char byte;
            [[maybe_unused]] const ssize_t read = ::read(signalPipe[0], &byte, 1);
            notifier->setEnabled(false);
            for (int signal : {SIGINT, SIGTERM, SIGHUP})
                std::signal(signal, SIG_DFL);  // a second Ctrl+C ends the recorder at once
            recorder.finish(true);
            Application::terminate();
        });
        for (int signal : {SIGINT, SIGTERM, SIGHUP})
            std::signal(signal, onSignal);
    }
    recorder.start();
    std::printf("Recording to %s: play, then close the game or press Ctrl+C here.\n", qPrintable(file));
    std::fflush(stdout);
    try {
        InitialiseGame(std::move(seams));
    } catch (const kit::Error &e) {
        std::fprintf(stderr, "tarnvale-scenario: the game failed to start: %s\n", e.what());
        return 2;
    }
    if (!Application::ended())
        QApplication::exec();
    recorder.finish(false);
    kit::Application::reset();  // the screens and the media go before the application
    return 0;
}
