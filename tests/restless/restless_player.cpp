#include "tests/restless/restless_player.h"

#include "app/startup.h"
#include "kit/application.h"
#include "kit/boxes.h"
#include "kit/clock.h"
#include "kit/control.h"
#include "kit/desktop_input.h"
#include "kit/form.h"
#include "kit/hints.h"
#include "kit/recording_media.h"
#include "kit/shell_copy.h"
#include "state/game_state.h"
#include "state/random_draw.h"
#include "tools/scenario/headless_driver.h"
#include "tools/scenario/runner.h"
#include "tools/scenario/script.h"
#include "windows/inventory.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>
#include <random>

using kit::Application;

const std::pair<const char *, int> kStagedVariables[6] = {
    {"DickStage", 3}, {"DwarfStage", 3}, {"TanyaStage", 3}, {"JamesStage", 3}, {"JourneyStage", 2}, {"LibrarianMode", 2}};

namespace {

// The two ways the game ends by itself: the agency's escape countdown and the bar bomb.
const QString kEndings[] = {
    QStringLiteral("Вам же сказали убегай,но вы не убежали(упрямый ишак:)) поэтому вас убили[начните сначала]!"),
    QStringLiteral("Вы даже не узнали, как вас зовут, и не спасли эту местность!!!(можно плакать)"),
};
// What the media layer says when it cannot open or play a file.
const QString kMediaErrors[] = {
    QStringLiteral("Не задано имя файла"), QStringLiteral("Не удается найти указанный файл"),
    QStringLiteral("Не удается прочитать файл"), QStringLiteral("The media device is not open"),
};
const QString kTypeable = QStringLiteral("abcxyzABC0129 -_!?.,абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВЖЯ\"'\\/");

class Player;

// Boxes that keep the player playing while they are open, as the real nested
// loop keeps delivering input and ticks.
// While a checkpoint's script runs, its boxes are the script's to answer.
class PlayerBoxes : public kit::Boxes {
public:
    explicit PlayerBoxes(Player *player) : player_(player) {}
    void notice(const QString &text) override;
    void error(const QString &text) override;
    ScenarioRunner *script = nullptr;

private:
    Player *player_;
};

class Player {
public:
    Player(quint32 seed, qint64 steps, kit::VirtualClock *clock, bool trace)
        : random_(seed), maxSteps_(steps), clock_(clock), trace_(trace)
    {
        play_.seed = seed;
    }

    RestlessPlay &play() { return play_; }
    void start(GameSeams seams) { InitialiseGame(std::move(seams)); }

    // The player's loop: at the top, or inside a box until it is answered.
    void playOn(bool insideBox)
    {
        if (insideBox)
            clock_->finishAdvance();  // a box opened during a wait lets the wait run on
        while (!over_ && !Application::ended()) {
            if (play_.steps >= maxSteps_)
                return stop();
            const bool answered = step();
            check();
            if (answered && insideBox)
                return;
        }
    }

    void boxOpened(bool isError, const QString &text)
    {
        ++play_.boxes;
        play_.deepestNesting = qMax(play_.deepestNesting, int(Application::openBoxes().size()));
        if (isError) {
            bool explained = false;
            for (const QString &media : kMediaErrors)
                explained |= text.startsWith(media);
            if (explained && doubleClicking_)
                ++play_.explainedErrors;
            else
                fail(QStringLiteral("an error box no step explains: %1").arg(text));
        }
        playOn(true);
    }

private:
    int pick(int n) { return int(random_() % unsigned(n)); }

    // One step; true when it answered the box in front.
    bool step()
    {
        ++play_.steps;
        const int action = pick(100);
        QString what;
        bool answered = false;
        if (action < 40) {
            what = pointer(false);
        } else if (action < 46) {
            what = pointer(true);
        } else if (action < 62) {
            what = moveTo(randomPoint());
        } else if (action < 68) {
            QString text;
            const int length = 1 + pick(8);
            for (int i = 0; i < length; ++i)
                text += kTypeable.at(pick(int(kTypeable.size())));
            what = QStringLiteral("type \"%1\"").arg(text);
            if (!Application::modal())
                kit::DesktopInput::type(text);
        } else if (action < 76) {
            static const std::pair<Qt::Key, const char *> keys[] = {
                {Qt::Key_Return, "Enter"}, {Qt::Key_Escape, "Escape"}, {Qt::Key_Space, "Space"}};
            const auto &[key, name] = keys[pick(3)];
            what = QStringLiteral("key %1").arg(QLatin1String(name));
            if (Application::modal())  // the box in front takes it: Enter and Escape press OK
                answered = key != Qt::Key_Space;
            else
                kit::DesktopInput::key(key);
        } else if (action < 84) {
            what = QStringLiteral("ok");
            answered = Application::modal();
        } else if (action < 95) {
            const int ms = pick(300);
            what = QStringLiteral("wait %1").arg(ms);
            clock_->advance(ms);
        } else {
            const int ms = 300 + pick(20000);
            what = QStringLiteral("wait %1").arg(ms);
            clock_->advance(ms);
        }
        remember(QStringLiteral("%1: %2%3").arg(play_.steps).arg(what, Application::modal() ? QStringLiteral(" (under a box)") : QString()));
        return answered;
    }

    // A point anywhere on the desktop, on a visible screen, or within one of
    // the visible controls of a visible screen (whatever lies on top of it
    // there gets the input): small doors and dialogue lines get their share.
    QPoint randomPoint()
    {
        const QList<kit::Form *> &stack = Application::stack();
        const int where = pick(10);
        if (!stack.isEmpty() && where < 4) {
            kit::Form *form = stack.at(pick(int(stack.size())));
            QList<QWidget *> visible;
            for (kit::Control *control : form->controls())
                if (QWidget *w = control->widget(); w && w->isVisible() && !w->size().isEmpty())
                    visible << w;
            if (!visible.isEmpty()) {
                QWidget *w = visible.at(pick(int(visible.size())));
                return w->mapToGlobal(QPoint(pick(w->width()), pick(w->height())));
            }
        }
        if (!stack.isEmpty() && where < 6) {
            const QRect area = stack.at(pick(int(stack.size())))->widget()->geometry();
            return area.topLeft() + QPoint(pick(area.width()), pick(area.height()));
        }
        const QRect desk = QGuiApplication::primaryScreen()->geometry();
        return desk.topLeft() + QPoint(pick(desk.width()), pick(desk.height()));
    }

    // Input goes in as the desktop delivers it: Qt events to the screen
    // window under the point, which hands them to the widget there.
    QString pointer(bool twice)
    {
        const QPoint at = randomPoint();
        const QString what = QStringLiteral("%1 %2,%3").arg(twice ? "dblclick" : "click").arg(at.x()).arg(at.y());
        kit::Form *screen = kit::DesktopInput::screenAt(at);
        if (!screen)
            return what + QStringLiteral(" (nothing there)");
        const QString on = describe(screen, at);
        if (twice) {
            doubleClicking_ = true;
            kit::DesktopInput::doubleClick(at);
            doubleClicking_ = false;
        } else {
            kit::DesktopInput::click(at);
        }
        return what + QStringLiteral(" on ") + on;
    }

    QString moveTo(QPoint at)
    {
        const QString what = QStringLiteral("move %1,%2").arg(at.x()).arg(at.y());
        kit::Form *screen = kit::DesktopInput::screenAt(at);
        if (!screen)
            return what + QStringLiteral(" (nothing there)");
        const QString on = describe(screen, at);
        kit::DesktopInput::move(at);
        return what + QStringLiteral(" on ") + on;
    }

    static QString describe(kit::Form *screen, QPoint desktop)
    {
        kit::Control *control = kit::DesktopInput::controlAt(screen, screen->widget()->mapFromGlobal(desktop));
        return control ? screen->instanceName() + QLatin1Char('.') + control->Name() : screen->instanceName();
    }


    void remember(const QString &action)
    {
        if (trace_)
            std::printf("%s\n", qPrintable(action));
        play_.lastActions << action;
        if (play_.lastActions.size() > 12)
            play_.lastActions.removeFirst();
    }

    void fail(const QString &why)
    {
        if (play_.failure.isEmpty())
            play_.failure = why;
        stop();
    }

    // Ends the play: the program ends, so every open box returns at once and
    // every handler and timer after it does nothing.
    void stop()
    {
        over_ = true;
        Application::terminate();
    }

    static int32_t variable(const char *name)
    {
        for (int i = 0; i < GameVariableCount; ++i)
            if (qstrcmp(GameVariables[i].name, name) == 0)
                return *GameVariables[i].value;
        qFatal("no game variable %s", name);
    }

    // The invariants, after every step.
    void check()
    {
        if (over_)
            return;
        for (kit::Form *form : Application::stack())
            play_.screens.insert(form->instanceName());
        for (const auto &[name, cap] : kStagedVariables)
            play_.stages[QLatin1String(name)].insert(variable(name));
        if (Application::ended()) {
            // The ending's notice may not be the last box: travel timers keep
            // ticking under it, and their coin notices open on top of it.
            const QList<kit::BoxRecord> &history = Application::boxHistory();
            for (const kit::BoxRecord &box : history)
                for (const QString &ending : kEndings)
                    if (box.text == ending)
                        play_.ending = ending;
            if (play_.ending.isEmpty())
                fail(QStringLiteral("the program ended, but not through one of its endings (last box: \"%1\")")
                         .arg(history.isEmpty() ? QString() : history.last().text));
            return;
        }
        static const std::pair<const char *, int> caps[] = {
            {"DickStage", 3}, {"DwarfStage", 3}, {"TanyaStage", 3}, {"JamesStage", 3}, {"MedkitCharges", 3},
            {"BookDraw", 3}, {"JourneyStage", 2}, {"LibrarianMode", 2}, {"LoanTaken", 1}, {"HasMedkit", 1},
            {"HasKey", 1}, {"HasKey2", 1}, {"HasBrooch", 1}, {"HasCard", 1}, {"HasWires", 1}, {"HasTape", 1},
            {"TradedWithBill", 1}, {"BackRoomSeen", 1}, {"VicExposed", 1}};
        for (const auto &[name, cap] : caps) {
            const int32_t value = variable(name);
            if (value < 0 || value > cap)
                return fail(QStringLiteral("%1 is %2, outside 0 to %3").arg(QLatin1String(name)).arg(value).arg(cap));
        }
        // The bomb counts down from 10 000 after Vic's flight; a back room
        // opened again without the flight starts it from 0, and it counts on
        // below 0 without ever going off.
        if (BombCountdown > 10000)
            return fail(QStringLiteral("BombCountdown is %1, above 10000").arg(BombCountdown));
        for (kit::Form *form : Application::stack())
            if (!form->Visible() || !form->widget()->isVisible())
                return fail(QStringLiteral("%1 is in the stack of screens but not visible").arg(form->instanceName()));
        if (Application::modal())
            return;  // a handler waiting on a box may not have finished its writes
        if (Health > 100)  // the medkit caps it after its "fully healed" notice
            return fail(QStringLiteral("Health is %1, above 100").arg(Health));
        if (inv->XPLabel2->Caption() != QString::number(Money))
            return fail(QStringLiteral("the money label says %1, Money is %2").arg(inv->XPLabel2->Caption()).arg(Money));
        if (inv->XPLabel4->Caption() != QString::number(Health))
            return fail(QStringLiteral("the health label says %1, Health is %2").arg(inv->XPLabel4->Caption()).arg(Health));
        // The inventory rewrites its slots when it comes to the front.
        if (!Application::stack().isEmpty() && Application::stack().last() == inv) {
            const std::pair<kit::SpeedButton *, int32_t> itemSlots[] = {
                {inv->SpeedButton2, HasMedkit}, {inv->SpeedButton3, HasBrooch}, {inv->SpeedButton4, HasKey},
                {inv->SpeedButton5, HasKey2},   {inv->SpeedButton6, HasCard},   {inv->SpeedButton8, HasWires}};
            for (const auto &[slot, held] : itemSlots)
                if (held == 1 && slot->Caption() == QLatin1String("X"))
                    return fail(QStringLiteral("the inventory's %1 says X though its item is held").arg(slot->Name()));
        }
    }

    RestlessPlay play_;
    std::mt19937 random_;
    qint64 maxSteps_;
    kit::VirtualClock *clock_;
    bool over_ = false;
    bool doubleClicking_ = false;
    bool trace_;
};

void PlayerBoxes::notice(const QString &text)
{
    if (script)
        return script->runWhileBoxOpen();
    player_->boxOpened(false, text);
}
void PlayerBoxes::error(const QString &text)
{
    if (script)
        return script->runWhileBoxOpen();
    player_->boxOpened(true, text);
}

}  // namespace

RestlessPlay playRestlessly(quint32 seed, qint64 steps, bool trace, const QString &checkpoint)
{
    // A fresh program: zeroed variables, the random draw from its start, new seams.
    for (int i = 0; i < GameVariableCount; ++i)
        *GameVariables[i].value = 0;
    RandomSeed = 0;
    QTemporaryDir fonts;
    GameSeams seams;
    std::unique_ptr<ScenarioRunner> script;
    std::unique_ptr<HeadlessDriver> driver;
    QString fault;
    if (!checkpoint.isEmpty()) {
        QFile file(checkpoint);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            scenario::Script read = scenario::readScript(checkpoint, lines, QFileInfo(checkpoint).absolutePath());
            fault = read.faults.join(QLatin1Char('\n'));
            script = std::make_unique<ScenarioRunner>(checkpoint, QFileInfo(checkpoint).absolutePath(), std::move(read.steps));
            // The checkpoint's seams are the headless runner's: its clock and media are the player's too.
            driver = std::make_unique<HeadlessDriver>(*script, seams);
            script->setDriver(driver.get());
        } else {
            fault = QStringLiteral("cannot read the checkpoint %1").arg(checkpoint);
        }
    } else {
        seams.clock = std::make_unique<kit::VirtualClock>();
        seams.shell = std::make_unique<kit::SilentShellCopy>();
        seams.media = std::make_unique<kit::RecordingMedia>();
    }
    Player player(seed, steps, static_cast<kit::VirtualClock *>(seams.clock.get()), trace);
    if (!fault.isEmpty()) {
        player.play().failure = fault;
        return player.play();
    }
    auto boxes = std::make_unique<PlayerBoxes>(&player);
    PlayerBoxes *playerBoxes = boxes.get();
    seams.boxes = std::move(boxes);
    seams.fontsFolder = fonts.path();
    bool handedOver = false;
    if (script) {
        // The script's end is where the random play begins.
        script->setHandOver([&player, playerBoxes, &handedOver](bool insideBox) {
            handedOver = true;
            playerBoxes->script = nullptr;
            player.playOn(insideBox);
        });
        playerBoxes->script = script.get();
        player.play().start = QFileInfo(checkpoint).completeBaseName();
    }
    player.start(std::move(seams));
    if (script) {
        const int code = script->runToEnd();
        if (code != 0 && !player.play().failed())
            player.play().failure = QStringLiteral("the checkpoint %1 did not play to its end (exit %2)").arg(checkpoint).arg(code);
        else if (!handedOver && !player.play().failed())
            player.play().failure = QStringLiteral("the checkpoint %1 ended the game: nothing is left to play").arg(checkpoint);
    } else {
        player.playOn(false);
    }
    RestlessPlay play = player.play();
    Application::reset();
    return play;
}
