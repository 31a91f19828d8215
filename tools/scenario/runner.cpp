#include "tools/scenario/runner.h"

#include "app/startup.h"
#include "kit/application.h"
#include "kit/boxes.h"
#include "kit/clock.h"
#include "kit/control.h"
#include "kit/desktop_input.h"
#include "kit/form.h"
#include "kit/headless.h"
#include "kit/recording_media.h"
#include "kit/shell_copy.h"
#include "state/game_state.h"
#include "tools/scenario/dump.h"
#include "tools/scenario/real_mode.h"
#include "tools/scenario/step_numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <cstdio>

using kit::Application;

ScenarioRunner::ScenarioRunner(const QString &file, const QStringList &lines, const QString &folder)
    : file_(file), folder_(folder.isEmpty() ? QFileInfo(file).absolutePath() : folder)
{
    // Files are told apart by their real paths, so a link cannot hide a cycle.
    QStringList including{QFileInfo(QDir(folder_).filePath(QFileInfo(file).fileName())).canonicalFilePath()};
    expand(file, folder_, lines, including);
}

void ScenarioRunner::expand(const QString &file, const QString &folder, const QStringList &lines, QStringList &including)
{
    for (int i = 0; i < lines.size(); ++i) {
        const Line line{file, i + 1, lines[i], QString()};
        const QString trimmed = lines[i].trimmed();
        if (trimmed != QLatin1String("include") && !trimmed.startsWith(QLatin1String("include "))) {
            lines_.append(line);
            continue;
        }
        const QString name = trimmed.mid(7).trimmed();
        // Named as the reader would find it from the including file; read from where it lies.
        const QString shownPath = QDir(QFileInfo(file).path()).filePath(name);
        const QString path = QDir::cleanPath(QDir(folder).absoluteFilePath(name));
        const QFileInfo info(path);
        auto fault = [&](const QString &why) {
            lines_.append(line);
            lines_.last().fault = why;
        };
        if (name.isEmpty()) {
            fault(QStringLiteral("include needs a file name"));
            continue;
        }
        QFile included(path);
        if (!info.isFile() || !included.open(QIODevice::ReadOnly | QIODevice::Text)) {
            fault(QStringLiteral("include %1: cannot read %2").arg(name, shownPath));
            continue;
        }
        if (including.contains(info.canonicalFilePath())) {
            QStringList chain;
            for (const QString &f : std::as_const(including))
                chain << QFileInfo(f).fileName();
            fault(QStringLiteral("include %1: an include cycle (%2 -> %3)")
                      .arg(name, chain.join(QStringLiteral(" -> ")), info.fileName()));
            continue;
        }
        including.append(info.canonicalFilePath());
        expand(shownPath, info.absolutePath(), QString::fromUtf8(included.readAll()).split(QLatin1Char('\n')), including);
        including.removeLast();
    }
}

QString ScenarioRunner::where() const
{
    if (current_ < 1 || current_ > lines_.size())
        return file_;
    const Line &line = lines_[current_ - 1];
    return QStringLiteral("%1:%2").arg(line.file).arg(line.number);
}

namespace {
// Thrown by finish() to abandon the running step; caught where the step was
// called, so it never crosses the game's own frames.
struct ScenarioOver {};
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

void ScenarioRunner::runNextStep()
{
    current_ = ++next_;
    static const bool trace = qEnvironmentVariableIsSet("TARNVALE_SCENARIO_TRACE");
    if (trace)
        std::fprintf(stderr, "%s: %s\n", qPrintable(where()), qPrintable(lines_[current_ - 1].text));
    try {
        const Line &line = lines_[current_ - 1];
        if (!line.fault.isEmpty())
            malformed(line.fault);
        step(line.text);
        if (real_)
            checkStacking();
    } catch (const ScenarioOver &) {
    }
}

void ScenarioRunner::endOfScript(bool insideBox)
{
    try {
        if (!finalDump_.isEmpty() && !over_) {
            QFile file(finalDump_);
            if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(dump()).toJson()) < 0)
                malformed(QStringLiteral("cannot write the final dump to %1").arg(finalDump_));
        }
        if (handOver_ && !over_ && !Application::ended()) {
            handOver_(insideBox);
            if (insideBox && !Application::ended())
                return;  // the box is answered: the handler that opened it goes on
        }
        finish(Passed);
    } catch (const ScenarioOver &) {
    }
}

void ScenarioRunner::malformed(const QString &why)
{
    finish(Malformed, QStringLiteral("%1: %2").arg(where(), why));
}

int ScenarioRunner::runToEnd()
{
    while (!over_ && next_ < lines_.size())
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
    if (real_)
        finishRealWait();
    else
        clock_->finishAdvance();
    while (!Application::ended() && !over_) {
        if (okRequests_ > 0 && int(Application::openBoxes().size()) == depth) {
            --okRequests_;
            return;
        }
        if (next_ >= lines_.size())
            return endOfScript(true);
        runNextStep();
    }
}

static QStringList splitWords(const QString &text, int maxParts)
{
    QStringList parts;
    QString rest = text.trimmed();
    while (!rest.isEmpty() && parts.size() < maxParts - 1) {
        const int space = rest.indexOf(QRegularExpression(QStringLiteral("\\s")));
        if (space < 0)
            break;
        parts.append(rest.left(space));
        rest = rest.mid(space).trimmed();
    }
    if (!rest.isEmpty())
        parts.append(rest);
    return parts;
}

void ScenarioRunner::step(const QString &rawLine)
{
    QString line = rawLine;
    if (line.trimmed().startsWith(QLatin1Char('#')) || line.trimmed().isEmpty())
        return;
    const QStringList words = splitWords(line, 2);
    const QString verb = words.value(0);
    const QString rest = words.value(1);

    if (verb == QLatin1String("expect"))
        return expectStep(rest);
    if (verb == QLatin1String("dump")) {
        std::printf("%s\n", QJsonDocument(dump()).toJson(QJsonDocument::Compact).constData());
        std::fflush(stdout);
        return;
    }
    if (verb == QLatin1String("snapshot")) {  // a picture of one screen as drawn now
        const QStringList args = splitWords(rest, 2);
        kit::Form *form = Application::form(args.value(0));
        if (!form || args.size() != 2)
            malformed(QStringLiteral("snapshot needs a screen and a file name"));
        if (!kit::snapshot(form).save(QDir(folder_).absoluteFilePath(args[1])))
            malformed(QStringLiteral("snapshot: cannot write %1").arg(args[1]));
        return;
    }
    static const QStringList known = {"click", "dblclick", "move", "close", "type", "key", "wait", "ok", "set"};
    if (!known.contains(verb))
        malformed(QStringLiteral("unknown step \"%1\"").arg(verb));
    if (Application::ended())
        malformed(QStringLiteral("the program has ended: only expect and dump may follow"));
    if (real_ && realStep(verb, rest))
        return;

    if (verb == QLatin1String("click") || verb == QLatin1String("dblclick") || verb == QLatin1String("move"))
        return pointerStep(verb, rest);

    if (verb == QLatin1String("close")) {
        kit::Form *form = Application::form(rest.trimmed());
        if (!form)
            malformed(QStringLiteral("unknown screen \"%1\"").arg(rest.trimmed()));
        // The main screen's close comes from the task-bar entry, which no box holds back.
        if (!Application::modal() || form->isMainForm())
            Application::runHandler([&] { form->Close(); });
        return;
    }
    if (verb == QLatin1String("set")) {  // a fixture: put a game variable at a value
        const QStringList args = splitWords(rest, 2);
        const auto value = step_numbers::parse(args.value(1), -step_numbers::kVariable, step_numbers::kVariable);
        int32_t *variable = nullptr;
        for (int i = 0; i < GameVariableCount; ++i)
            if (args.value(0) == QLatin1String(GameVariables[i].name))
                variable = GameVariables[i].value;
        if (!variable || !value)
            malformed(QStringLiteral("set needs a game variable and a number from %1 to %2")
                          .arg(-step_numbers::kVariable).arg(step_numbers::kVariable));
        *variable = int32_t(*value);
        return;
    }
    if (verb == QLatin1String("wait")) {
        const auto ms = step_numbers::parse(rest, 0, step_numbers::kLongestWait);
        if (!ms)
            malformed(QStringLiteral("wait needs a number of milliseconds from 0 to %1").arg(step_numbers::kLongestWait));
        clock_->advance(*ms);
        return;
    }
    if (verb == QLatin1String("ok")) {
        if (!rest.trimmed().isEmpty())
            malformed(QStringLiteral("ok takes nothing after it"));
        if (!Application::modal())
            finish(ExpectFailed, QStringLiteral("%1: ok: no box is open").arg(where()));
        ++okRequests_;
        return;
    }
    if (verb == QLatin1String("key")) {
        static const QHash<QString, QPair<int, QString>> keys = {
            {QStringLiteral("Enter"), {Qt::Key_Return, QStringLiteral("\r")}},
            {QStringLiteral("Escape"), {Qt::Key_Escape, QStringLiteral("\x1b")}},
            {QStringLiteral("Space"), {Qt::Key_Space, QStringLiteral(" ")}},
        };
        const QString name = rest.trimmed();
        if (!keys.contains(name))
            malformed(QStringLiteral("unknown key \"%1\" (Enter, Escape or Space)").arg(name));
        if (Application::modal()) {  // the front box takes the key: Enter and Escape press OK
            if (name != QLatin1String("Space"))
                ++okRequests_;
            return;
        }
        kit::DesktopInput::key(keys[name].first, Qt::NoModifier, keys[name].second);
        return;
    }
    if (verb == QLatin1String("type")) {
        // The rest of the line, as typed: only the single separating space is dropped.
        const QString text = rawLine.trimmed().mid(4).startsWith(QLatin1Char(' ')) ? rawLine.trimmed().mid(5) : QString();
        if (!Application::modal())  // the box would take the keys
            kit::DesktopInput::type(text);
        return;
    }
}

void ScenarioRunner::pointerStep(const QString &verb, const QString &rest)
{
    const QStringList args = splitWords(rest, 3);
    if (args.isEmpty())
        malformed(QStringLiteral("%1 needs SCREEN.CONTROL or SCREEN X Y").arg(verb));
    const QString target = args[0];
    const int dot = target.indexOf(QLatin1Char('.'));
    const QString screenName = dot < 0 ? target : target.left(dot);
    kit::Form *form = Application::form(screenName);
    if (!form)
        malformed(QStringLiteral("unknown screen \"%1\"").arg(screenName));
    if (real_)
        awaitScreen(form);

    QPoint client;
    if (dot >= 0) {
        const QString controlName = target.mid(dot + 1);
        kit::Control *control = form->control(controlName);
        if (!control || !control->widget())
            malformed(QStringLiteral("screen %1 has no control \"%2\" to point at").arg(screenName, controlName));
        QWidget *w = control->widget();
        client = kit::DesktopInput::aimAt(control) - form->widget()->geometry().topLeft();
        if (args.size() > 1) {
            const QString entry = rest.trimmed().mid(target.size()).trimmed();
            QPoint local;
            if (!control->aimAtEntry(entry, &local))
                finish(ExpectFailed, QStringLiteral("%1: %2 has no entry \"%3\"").arg(where()).arg(target, entry));
            client = w->mapTo(form->widget(), local);
        }
    } else {
        const QStringList xy = args.mid(1).join(QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (xy.size() != 2)
            malformed(QStringLiteral("%1 %2 needs X and Y").arg(verb, screenName));
        const auto x = step_numbers::parse(xy[0], -step_numbers::kCoordinate, step_numbers::kCoordinate);
        const auto y = step_numbers::parse(xy[1], -step_numbers::kCoordinate, step_numbers::kCoordinate);
        if (!x || !y)
            malformed(QStringLiteral("%1 %2: X and Y must be numbers from %3 to %4")
                          .arg(verb, screenName).arg(-step_numbers::kCoordinate).arg(step_numbers::kCoordinate));
        client = QPoint(int(*x), int(*y));
    }

    if (real_)
        return realPointer(verb, form, client);
    if (Application::modal())
        return;  // the box is in front of everything: the screens get nothing
    const QPoint desktop = form->widget()->geometry().topLeft() + client;
    // A window system reports no move without motion: to move "again" to where
    // the pointer already is, it first steps a pixel aside.
    if (verb == QLatin1String("move") && desktop == pointer_)
        kit::DesktopInput::move(desktop - QPoint(1, 0));
    pointer_ = desktop;
    if (verb == QLatin1String("move"))
        kit::DesktopInput::move(desktop);
    else if (verb == QLatin1String("click"))
        kit::DesktopInput::click(desktop);
    else
        kit::DesktopInput::doubleClick(desktop);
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
    QJsonObject state = dumpGame(clock_ ? clock_->now() : Application::clock().now(), media_);
    if (real_)
        state.insert(QStringLiteral("xstack"), QJsonArray::fromStringList(real_->stacking()));
    return state;
}

void ScenarioRunner::expectStep(const QString &rest)
{
    QString failure;
    // In real time a timer's tick comes a little late: the expectation may
    // take that long to hold.
    const bool held = real_ ? waitInRealTime([&] { return expectHolds(rest, &failure); }, 5000)
                            : expectHolds(rest, &failure);
    if (!held)
        finish(ExpectFailed, failure);
}

bool ScenarioRunner::expectHolds(const QString &rest, QString *failure)
{
    const QStringList parts = splitWords(rest, 3);
    if (parts.size() != 3)
        malformed(QStringLiteral("expect needs PATH OP VALUE"));
    const QString path = parts[0], op = parts[1], valueText = parts[2];
    if (op != QLatin1String("=") && op != QLatin1String("!=") && op != QLatin1String("contains"))
        malformed(QStringLiteral("expect: unknown operator \"%1\" (=, != or contains)").arg(op));

    const QJsonValue root = dump();
    QJsonValue expected;
    if (valueText.startsWith(QLatin1Char('@'))) {
        if (!lookUp(root, valueText.mid(1), &expected)) {
            *failure = QStringLiteral("%1: expect: no value at %2").arg(where()).arg(valueText);
            return false;
        }
    } else {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(("[" + valueText + "]").toUtf8(), &error);
        if (doc.isNull() || doc.array().size() != 1)
            malformed(QStringLiteral("expect: the value %1 is not JSON").arg(valueText));
        expected = doc.array().at(0);
    }
    QJsonValue actual;
    if (!lookUp(root, path, &actual)) {
        *failure = QStringLiteral("%1: expect %2 %3 %4: there is no %2").arg(where()).arg(path, op, valueText);
        return false;
    }

    bool holds = false;
    if (op == QLatin1String("="))
        holds = actual == expected;
    else if (op == QLatin1String("!="))
        holds = actual != expected;
    else if (actual.isString() && expected.isString())
        holds = actual.toString().contains(expected.toString());
    else if (actual.isArray())
        holds = actual.toArray().contains(expected);
    else if (actual.isObject() && expected.isString())
        holds = actual.toObject().contains(expected.toString());
    if (!holds)
        *failure = QStringLiteral("%1: expect %2 %3 %4 failed: expected %5, actual %6")
                       .arg(where()).arg(path, op, valueText, show(expected), show(actual));
    return holds;
}

namespace {
// Boxes answered by the script: the steps after a box opens run inside it.
class ScriptedBoxes : public kit::Boxes {
public:
    explicit ScriptedBoxes(ScenarioRunner &runner) : runner_(runner) {}
    void notice(const QString &) override { runner_.runWhileBoxOpen(); }
    void error(const QString &) override { runner_.runWhileBoxOpen(); }

private:
    ScenarioRunner &runner_;
};
}  // namespace

void ScenarioRunner::provideHeadlessSeams(GameSeams &seams)
{
    auto clock = std::make_unique<kit::VirtualClock>();
    auto media = std::make_unique<kit::RecordingMedia>();
    setClock(clock.get());
    setMedia(media.get());
    seams.clock = std::move(clock);
    seams.boxes = std::make_unique<ScriptedBoxes>(*this);
    seams.shell = std::make_unique<kit::SilentShellCopy>();
    seams.media = std::move(media);
}
