/*
 * Turns a scenario's text lines into typed steps, and steps back into lines. readScript hands the
 * lines to expand, which skips comments, recurses into includes and gives other lines to
 * parseStep; action then picks the parser by the first word. A parser reports a bad line by
 * throwing Malformed, which parseStep turns into a string and expand records as a fault with its
 * place, so reading goes on. Screen names are checked against layouts that are cached once looked
 * up. toLine takes its words from verb, keyName and operatorName, which the parsers compare with
 * too.
 */
#include "tools/scenario/script.h"

#include "kit/application.h"
#include "kit/layout_file.h"
#include "state/game_state.h"
#include "tools/scenario/step_numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace scenario {

namespace {

// The text split at whitespace into at most maxParts words, the last one
// taking the rest of the text.
QStringList splitWords(const QString &text, int maxParts)
{
    static const QRegularExpression space(QStringLiteral("\\s"));
    QStringList parts;
    QString rest = text.trimmed();
    // Cuts one word per turn and stops one short of maxParts, so the remainder keeps its inner
    // spacing: "hp = a  b" with 3 gives "hp", "=" and "a  b". Trimming after each cut makes a run
    // of whitespace count as one separator. Empty text gives an empty list.
    while (!rest.isEmpty() && parts.size() < maxParts - 1) {
        const int at = rest.indexOf(space);
        if (at < 0)
            break;
        parts.append(rest.left(at));
        rest = rest.mid(at).trimmed();
    }
    if (!rest.isEmpty())
        parts.append(rest);
    return parts;
}

// A screen as its layout declares it: its controls by name, each with
// whether a pointer can aim at it (a timer has no window).
struct ScreenControls {
    QHash<QString, bool> pointable;
};

// The screens the game makes, each from the layout named by its instance
// (":/layouts/NAME.json"); null for a name no screen has.
const ScreenControls *screen(const QString &name)
{
    static std::map<QString, std::optional<ScreenControls>> known;  // its entries stay where they are
    if (const auto found = known.find(name); found != known.end())
        return found->second ? &*found->second : nullptr;
    // The entry is made before the checks and is still empty, so each early return below leaves a
    // remembered "no such screen" and the name is not looked up again.
    std::optional<ScreenControls> &controls = known[name];
    static const QRegularExpression instanceName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // The pattern admits no slash or dot, so a name from a script line cannot lead out of the
    // layouts folder. An empty name fails here too.
    if (!instanceName.match(name).hasMatch() || !QFile::exists(QStringLiteral(":/layouts/%1.json").arg(name)))
        return nullptr;
    try {
        const QJsonObject layout = kit::readLayout(QStringLiteral(":/layouts"), name);
        if (!layout.contains(QLatin1String("controls")))
            return nullptr;
        // Filled only after the layout has been read and found to have a controls key. From here
        // the name counts as a screen, even if its list is empty.
        controls.emplace();
        for (const QJsonValue &control : layout.value(QLatin1String("controls")).toArray())
            controls->pointable.insert(control[QLatin1String("name")].toString(),
                                       control[QLatin1String("kind")].toString() != QLatin1String("Timer"));
    } catch (const kit::Error &) {
        return nullptr;  // a layout the game cannot read: its start-up fails and says why
    }
    return &*controls;
}

// Carries the reason alone, since the parsers do not know where the line stands; expand puts the
// file and line in front.
struct Malformed {
    QString why;
};

QString unknownScreen(const QString &name)
{
    return QStringLiteral("unknown screen \"%1\"").arg(name);
}

// Once this returns, screen(name) is not null, which pointerStep relies on when it dereferences
// the result unchecked.
void needScreen(const QString &name)
{
    if (!screen(name))
        throw Malformed{unknownScreen(name)};
}

// Reads two forms, told apart by the first dot in the target: "click shop.List Old key" gives
// screen shop, control List and entry "Old key", while "click shop 10 20" gives a point.
PointerStep pointerStep(PointerStep::Action action, const QString &rest)
{
    const QString verbWord = verb(action);
    const QStringList args = splitWords(rest, 3);
    if (args.isEmpty())
        throw Malformed{QStringLiteral("%1 needs SCREEN.CONTROL or SCREEN X Y").arg(verbWord)};
    PointerStep step;
    step.action = action;
    const QString &target = args[0];
    const int dot = target.indexOf(QLatin1Char('.'));
    step.screen = dot < 0 ? target : target.left(dot);
    needScreen(step.screen);
    if (dot >= 0) {
        step.control = target.mid(dot + 1);
        // The default of false covers a name the layout does not have, so it is refused in the
        // same way as a timer.
        if (!screen(step.screen)->pointable.value(step.control, false))
            throw Malformed{QStringLiteral("screen %1 has no control \"%2\" to point at").arg(step.screen, step.control)};
        // Cut from the line itself, not from args: the split into three has already divided an
        // entry of several words and lost the spacing between the first two.
        if (args.size() > 1)
            step.entry = rest.trimmed().mid(target.size()).trimmed();
        return step;
    }
    // The third word may hold the rest of the line, so the words are joined and split anew: "shop
    // 10 20 30" gives three numbers and "shop 10" one, and both fail the count.
    const QStringList xy = args.mid(1).join(QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (xy.size() != 2)
        throw Malformed{QStringLiteral("%1 %2 needs X and Y").arg(verbWord, step.screen)};
    const auto x = step_numbers::parse(xy[0], -step_numbers::kCoordinate, step_numbers::kCoordinate);
    const auto y = step_numbers::parse(xy[1], -step_numbers::kCoordinate, step_numbers::kCoordinate);
    if (!x || !y)
        throw Malformed{QStringLiteral("%1 %2: X and Y must be numbers from %3 to %4")
                            .arg(verbWord, step.screen)
                            .arg(-step_numbers::kCoordinate)
                            .arg(step_numbers::kCoordinate)};
    // Both numbers lie within 10000 of zero by now, so narrowing them to int loses nothing.
    step.point = QPoint(int(*x), int(*y));
    return step;
}

ExpectStep expectStep(const QString &rest)
{
    const QStringList parts = splitWords(rest, 3);
    // The third part is the rest of the line, so a JSON string with spaces stays whole; fewer than
    // three parts means something was left out.
    if (parts.size() != 3)
        throw Malformed{QStringLiteral("expect needs PATH OP VALUE")};
    ExpectStep step;
    step.path = parts[0];
    const QString &op = parts[1];
    const auto known = {ExpectStep::Equals, ExpectStep::Differs, ExpectStep::Contains};
    const auto named = std::find_if(known.begin(), known.end(), [&](ExpectStep::Op o) { return operatorName(o) == op; });
    if (named == known.end())
        throw Malformed{QStringLiteral("expect: unknown operator \"%1\" (=, != or contains)").arg(op)};
    step.op = *named;
    step.value = parts[2];
    // Tested before the JSON. A quoted "@hp" begins with a quote, so it is still read as a plain
    // string. For a reference, expected keeps its default.
    if (step.value.startsWith(QLatin1Char('@'))) {
        step.reference = step.value.mid(1);
        return step;
    }
    QJsonParseError error;
    // The brackets turn a lone value into an array, which fromJson accepts as a document: 5 is
    // read as [5] and taken out again below. The size check refuses "1, 2", which would parse as
    // two values.
    const QJsonDocument doc = QJsonDocument::fromJson(("[" + step.value + "]").toUtf8(), &error);
    if (doc.isNull() || doc.array().size() != 1)
        throw Malformed{QStringLiteral("expect: the value %1 is not JSON").arg(step.value)};
    step.expected = doc.array().at(0);
    return step;
}

// Picks the step by the line's first word. A new verb needs a branch here and an overload in
// toLine. When nothing follows the verb, rest is an empty string, so the branches must cope with
// that.
Action action(const QString &line)
{
    const QStringList words = splitWords(line, 2);
    const QString verbWord = words.value(0);
    const QString rest = words.value(1);

    if (verbWord == QLatin1String("expect"))
        return expectStep(rest);
    if (verbWord == QLatin1String("dump"))
        return DumpStep{};
    if (verbWord == QLatin1String("snapshot")) {
        const QStringList args = splitWords(rest, 2);
        // With no words, value(0) gives an empty name, which screen refuses; the indexing below is
        // reached only with both words present. The file name is the rest of the line, so it may
        // contain spaces.
        if (!screen(args.value(0)) || args.size() != 2)
            throw Malformed{QStringLiteral("snapshot needs a screen and a file name")};
        return SnapshotStep{args[0], args[1]};
    }
    for (auto pointer : {PointerStep::Click, PointerStep::DoubleClick, PointerStep::Move})
        if (verbWord == verb(pointer))
            return pointerStep(pointer, rest);
    if (verbWord == QLatin1String("close")) {
        needScreen(rest.trimmed());
        return CloseStep{rest.trimmed()};
    }
    if (verbWord == QLatin1String("type")) {
        // The rest of the line, as typed: only the single separating space is dropped.
        const QString trimmed = line.trimmed();
        // The verb takes four characters and the separator one: "type  ab", with two spaces, gives
        // " ab". A bare "type" gives empty text.
        return TypeStep{trimmed.mid(4).startsWith(QLatin1Char(' ')) ? trimmed.mid(5) : QString()};
    }
    if (verbWord == QLatin1String("key")) {
        for (Key key : {Key::Enter, Key::Escape, Key::Space})
            if (rest.trimmed() == keyName(key))
                return KeyStep{key};
        throw Malformed{QStringLiteral("unknown key \"%1\" (Enter, Escape or Space)").arg(rest.trimmed())};
    }
    if (verbWord == QLatin1String("wait")) {
        // A missing number, a fraction and -1 all make parse return nothing, so one message serves
        // them.
        const auto ms = step_numbers::parse(rest, 0, step_numbers::kLongestWait);
        if (!ms)
            throw Malformed{QStringLiteral("wait needs a number of milliseconds from 0 to %1").arg(step_numbers::kLongestWait)};
        return WaitStep{*ms};
    }
    if (verbWord == QLatin1String("ok")) {
        if (!rest.trimmed().isEmpty())
            throw Malformed{QStringLiteral("ok takes nothing after it")};
        return OkStep{};
    }
    if (verbWord == QLatin1String("set")) {
        const QStringList args = splitWords(rest, 2);
        // Extra words stay in the second part: "set hp 5 6" hands "5 6" to parse, which refuses
        // it. The limit of 1000000000 is what lets the cast to qint32 below keep the value.
        const auto value = step_numbers::parse(args.value(1), -step_numbers::kVariable, step_numbers::kVariable);
        // The lookup only proves that the variable exists; the step keeps the name, not the
        // pointer.
        if (!gameVariable(args.value(0)) || !value)
            throw Malformed{QStringLiteral("set needs a game variable and a number from %1 to %2")
                                .arg(-step_numbers::kVariable)
                                .arg(step_numbers::kVariable)};
        return SetStep{args[0], qint32(*value)};
    }
    throw Malformed{QStringLiteral("unknown step \"%1\"").arg(verbWord)};
}

// An indented # line is a comment too, but a # further along a line belongs to the step.
bool isComment(const QString &line)
{
    const QString trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'));
}

// Reads lines into the script, following includes; `including` holds the
// real paths of the files being read, so a link cannot hide a cycle.
void expand(Script &script, const QString &file, const QString &folder, const QStringList &lines, QStringList &including)
{
    for (int i = 0; i < lines.size(); ++i) {
        const QString where = QStringLiteral("%1:%2").arg(file).arg(i + 1);
        auto fault = [&](const QString &why) { script.faults << QStringLiteral("%1: %2").arg(where, why); };
        if (isComment(lines[i]))
            continue;
        const QString trimmed = lines[i].trimmed();
        // The space in the test keeps a word such as "includes" out of this branch; it goes to
        // parseStep and is reported as an unknown step.
        if (trimmed != QLatin1String("include") && !trimmed.startsWith(QLatin1String("include "))) {
            std::visit([&](auto &&parsed) {
                if constexpr (std::is_same_v<std::decay_t<decltype(parsed)>, QString>)
                    fault(parsed);
                else
                    script.steps.append(Step{parsed, file, i + 1});
            }, parseStep(lines[i]));
            continue;
        }
        const QString name = trimmed.mid(7).trimmed();
        // Named as the reader would find it from the including file; read from where it lies.
        const QString shownPath = QDir(QFileInfo(file).path()).filePath(name);
        // cleanPath folds the ".." parts: from /s/tests, "../lib/b.txt" is read at /s/lib/b.txt.
        const QString path = QDir::cleanPath(QDir(folder).absoluteFilePath(name));
        const QFileInfo info(path);
        // An empty name would resolve to the folder itself, so it gets its own message before the
        // file is tried.
        if (name.isEmpty()) {
            fault(QStringLiteral("include needs a file name"));
            continue;
        }
        QFile included(path);
        if (!info.isFile() || !included.open(QIODevice::ReadOnly | QIODevice::Text)) {
            fault(QStringLiteral("include %1: cannot read %2").arg(name, shownPath));
            continue;
        }
        // Comes after the file is known to exist, because canonicalFilePath is empty for a missing
        // one. If a.txt includes b.txt and b.txt includes a.txt, the message shows a.txt -> b.txt
        // -> a.txt.
        if (including.contains(info.canonicalFilePath())) {
            QStringList chain;
            for (const QString &f : std::as_const(including))
                chain << QFileInfo(f).fileName();
            fault(QStringLiteral("include %1: an include cycle (%2 -> %3)")
                      .arg(name, chain.join(QStringLiteral(" -> ")), info.fileName()));
            continue;
        }
        // Listed only while its lines are being expanded. A file included twice in a row therefore
        // gives its steps twice, while one that leads back to itself is caught.
        including.append(info.canonicalFilePath());
        // The included file's own folder is passed on, so its includes resolve from there. Its
        // steps are appended before the next line here is read, which keeps playing order.
        expand(script, shownPath, info.absolutePath(), QString::fromUtf8(included.readAll()).split(QLatin1Char('\n')),
               including);
        including.removeLast();
    }
}

}  // namespace

Script readScript(const QString &file, const QStringList &lines, const QString &folder)
{
    Script script;
    // The starting file is listed first, so an include leading back to it counts as a cycle. Only
    // the last part of file is used, since folder already says where it lies.
    QStringList including{QFileInfo(QDir(folder).filePath(QFileInfo(file).fileName())).canonicalFilePath()};
    expand(script, file, folder, lines, including);
    return script;
}

// Only Malformed is turned into a reason here; any other exception passes on to the caller.
std::variant<Action, QString> parseStep(const QString &line)
{
    try {
        return action(line);
    } catch (const Malformed &malformed) {
        return malformed.why;
    }
}

QString keyName(Key key)
{
    switch (key) {
    case Key::Enter: return QStringLiteral("Enter");
    case Key::Escape: return QStringLiteral("Escape");
    case Key::Space: return QStringLiteral("Space");
    }
    // Reached only for a value outside the enumerators. As the switch has no default, a compiler
    // can warn when a new key has no case.
    return QString();
}

QString verb(PointerStep::Action action)
{
    switch (action) {
    case PointerStep::Click: return QStringLiteral("click");
    case PointerStep::DoubleClick: return QStringLiteral("dblclick");
    case PointerStep::Move: return QStringLiteral("move");
    }
    return QString();
}

// expectStep finds an operator by comparing the line's word with these, so an operator added here
// must also join its list of known ones.
QString operatorName(ExpectStep::Op op)
{
    switch (op) {
    case ExpectStep::Equals: return QStringLiteral("=");
    case ExpectStep::Differs: return QStringLiteral("!=");
    case ExpectStep::Contains: return QStringLiteral("contains");
    }
    return QString();
}

// Names must match exactly, case included. The table's own pointer is returned, so a write through
// it reaches the game's value and not a copy.
qint32 *gameVariable(const QString &name)
{
    for (int i = 0; i < GameVariableCount; ++i)
        if (name == QLatin1String(GameVariables[i].name))
            return GameVariables[i].value;
    return nullptr;
}

// visit chooses the overload by the step's type, so an Action alternative without one in Writer
// stops the build.
QString toLine(const Action &action)
{
    struct Writer {
        QString operator()(const PointerStep &s) const
        {
            if (s.control.isEmpty())
                return QStringLiteral("%1 %2 %3 %4").arg(verb(s.action), s.screen).arg(s.point.x()).arg(s.point.y());
            QString line = QStringLiteral("%1 %2.%3").arg(verb(s.action), s.screen, s.control);
            if (!s.entry.isEmpty())
                line += QLatin1Char(' ') + s.entry;
            return line;
        }
        QString operator()(const CloseStep &s) const { return QStringLiteral("close ") + s.screen; }
        QString operator()(const TypeStep &s) const { return QStringLiteral("type ") + s.text; }
        QString operator()(const KeyStep &s) const { return QStringLiteral("key ") + keyName(s.key); }
        QString operator()(const WaitStep &s) const { return QStringLiteral("wait %1").arg(s.ms); }
        QString operator()(const OkStep &) const { return QStringLiteral("ok"); }
        QString operator()(const ExpectStep &s) const
        {
            // One arg call inserts all three parts and does not search the inserted text for
            // markers, so a "%2" within the path survives; chained calls would replace it. The
            // value is the text as written, so its JSON spacing or its @ comes back.
            return QStringLiteral("expect %1 %2 %3").arg(s.path, operatorName(s.op), s.value);
        }
        QString operator()(const DumpStep &) const { return QStringLiteral("dump"); }
        QString operator()(const SetStep &s) const { return QStringLiteral("set %1 %2").arg(s.variable).arg(s.value); }
        QString operator()(const SnapshotStep &s) const { return QStringLiteral("snapshot %1 %2").arg(s.screen, s.file); }
    };
    return std::visit(Writer{}, action);
}

}  // namespace scenario
