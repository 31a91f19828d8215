// A scenario as typed steps: every line read once, before the game starts,
// includes followed; what a line says is checked then (the verb, its words,
// its numbers, the screens, controls and game variables it names), so a
// malformed line anywhere is reported before any step plays. Each step can be
// written back as its line (toLine), for a recorder that makes steps.
#pragma once
#include <QJsonValue>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace scenario {

enum class Key { Enter, Escape, Space };

// click, dblclick, move: at a control (and an entry of a list in it), or at a
// point of a screen's client area.
struct PointerStep {
    enum Action { Click, DoubleClick, Move } action = Click;
    QString screen;
    QString control;  // empty: at `point`
    QString entry;    // empty: the control's middle
    QPoint point;
};
struct CloseStep {
    QString screen;
};
struct TypeStep {
    QString text;
};
struct KeyStep {
    Key key = Key::Enter;
};
struct WaitStep {
    qint64 ms = 0;
};
struct OkStep {};
struct ExpectStep {
    enum Op { Equals, Differs, Contains } op = Equals;
    QString path;
    QString value;      // as written: JSON, or @PATH
    QString reference;  // the PATH of "@PATH"; empty for a JSON value
    QJsonValue expected;  // the JSON value, when there is no reference
};
struct DumpStep {};
struct SetStep {
    QString variable;
    qint32 value = 0;
};
struct SnapshotStep {
    QString screen;
    QString file;  // as written: relative to the scenario's folder, or absolute
};

using Action = std::variant<PointerStep, CloseStep, TypeStep, KeyStep, WaitStep, OkStep, ExpectStep, DumpStep, SetStep,
                            SnapshotStep>;

// One step and where it is written: the file as the reader knows it, its
// 1-based line there.
struct Step {
    Action action;
    QString file;
    int line = 0;
    QString where() const { return QStringLiteral("%1:%2").arg(file).arg(line); }
};

struct Script {
    QList<Step> steps;
    // "FILE:LINE: why", one for each malformed line, in reading order.
    QStringList faults;
};

// Reads a scenario's lines, `file` named as the reader knows it and lying in
// `folder` (absolute). `include FILE` lines are replaced by that file's steps
// (FILE relative to the including file's folder); a missing file or an include
// cycle is a fault at the include. Comments, blank lines and `#option` lines
// are no steps.
Script readScript(const QString &file, const QStringList &lines, const QString &folder);

// One line that is neither an include nor a comment: its step, or why it is
// malformed.
std::variant<Action, QString> parseStep(const QString &line);

// The line that says the step, as parseStep reads it back.
QString toLine(const Action &action);

// The words of a key, a pointer action and an expect operator, as lines write them.
QString keyName(Key key);
QString verb(PointerStep::Action action);
QString operatorName(ExpectStep::Op op);

// The game variable a `set` names, or null.
qint32 *gameVariable(const QString &name);

}  // namespace scenario
