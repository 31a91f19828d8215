// The game's clock on a real desktop, counted in the game's own time: a tick
// happens at the time it was due, however late the desktop delivered it, and
// an input between ticks at the real time since the last event, but never at
// or past a tick that has not fired yet. So an input that came after a tick
// is placed after it, and one that came before stays before it, whatever the
// desktop's jitter: the recorder writes its waits in this time, and a replay
// that keeps to it (headless, or paced in real mode) sees the same order of
// ticks and inputs.
#pragma once
#include "kit/clock.h"

#include <QObject>
#include <functional>
#include <limits>
#include <map>

class GameClock : public QObject, public kit::Clock {
public:
    // What the clock reads of the desktop: its monotonic time in ms, and a
    // call back once some real time has passed (from the event loop). By
    // default the steady clock and Qt's timers; tests give virtual ones.
    struct Desktop {
        std::function<qint64()> now;
        std::function<void(int ms, std::function<void()>)> after;
    };
    explicit GameClock(Desktop desktop = {});

    qint64 now() const override;
    int schedule(int ms, std::function<void()> fn) override;
    void cancel(int id) override;

    // The game time of an input arriving now: after every tick that has
    // fired, before every one that has not.
    qint64 inputTime() const;
    // An input is handled at this game time: what it schedules counts from here.
    void enter(qint64 gameTime);
    // Ticks handled so far.
    quint64 ticksFired() const { return ticksFired_; }

    // Paced (a replay in real time): no tick due after `limit` is handled, and
    // ticks are handled in the order they are due, each once its real time has
    // come. Unpaced (recording), a tick is handled when the desktop delivers it.
    void setPaced(bool paced) { paced_ = paced; }
    void setLimit(qint64 limit);
    // Whether game time has reached `time`: every tick due by then handled,
    // and that much real time gone since the last event.
    bool reached(qint64 time) const;

private:
    struct Pending {
        qint64 due = 0;
        std::function<void()> fn;
        bool expired = false;  // its real time has come
    };
    void expire(int id);
    void fire(int id);
    void handleNextDue();
    qint64 nextDue() const;

    std::map<int, Pending> pending_;  // by id, which is also the order of scheduling
    qint64 sinceCurrent() const { return desktop_.now() - currentAt_; }

    Desktop desktop_;
    qint64 current_ = 0;              // the game time of the last event
    qint64 currentAt_ = 0;            // the desktop's time then
    int nextId_ = 1;
    quint64 ticksFired_ = 0;
    bool paced_ = false;
    qint64 limit_ = std::numeric_limits<qint64>::max();
};
