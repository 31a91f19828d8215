// A restless player: random input over the whole desktop, delivered as Qt
// input events to whatever widget is under the point, boxes answered or left
// open while timers tick under them, and the game's invariants checked after
// every step. One seed gives one play, the same every time.
#pragma once
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <utility>

struct RestlessPlay {
    quint32 seed = 0;
    qint64 steps = 0;           // steps taken
    QString failure;            // the broken invariant; empty when none broke
    QStringList lastActions;    // the actions just before the failure, oldest first
    QString ending;             // which ending closed the program, if one did
    QString start;              // the checkpoint played from, empty for the game's start
    QSet<QString> screens;      // every screen that was ever visible
    QMap<QString, QSet<int>> stages;  // each dialogue stage variable's values, as play found them
    qint64 boxes = 0;           // notices and error boxes opened
    qint64 explainedErrors = 0; // error boxes from the media layer on a double-click
    int deepestNesting = 0;     // most boxes open at once
    bool failed() const { return !failure.isEmpty(); }
};

// Plays `steps` steps of one seed on a freshly started game, stopping early at
// the first broken invariant or when the program ends; `trace` prints every
// step. With a `checkpoint` (a scenario file) the game is first played to
// that scenario's end, and the random play starts there. Needs a
// QApplication on a desktop (the offscreen platform will do) and the game's
// working folder.
RestlessPlay playRestlessly(quint32 seed, qint64 steps, bool trace = false, const QString &checkpoint = QString());

// The dialogue stages and modes whose every value the play should meet.
extern const std::pair<const char *, int> kStagedVariables[6];
