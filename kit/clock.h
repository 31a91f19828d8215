// Time as the game's timers and hover hints see it. The real clock runs on
// Qt timers; the virtual clock fires due ticks in order when a test advances it.
#pragma once
#include <QHash>
#include <QObject>
#include <functional>
#include <map>

class QTimer;

namespace kit {

class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 now() const = 0;
    // Calls fn once, ms milliseconds from now. Returns an id for cancel().
    virtual int schedule(int ms, std::function<void()> fn) = 0;
    virtual void cancel(int id) = 0;
};

class RealClock : public QObject, public Clock {
public:
    RealClock();
    qint64 now() const override;
    int schedule(int ms, std::function<void()> fn) override;
    void cancel(int id) override;

private:
    qint64 start_;
    int nextId_ = 1;
    QHash<int, QTimer *> pending_;
};

class VirtualClock : public Clock {
public:
    qint64 now() const override { return now_; }
    int schedule(int ms, std::function<void()> fn) override;
    void cancel(int id) override;

    // Fires every tick due up to now()+ms, each at its own time, in time order
    // (ties in the order they were scheduled). A tick may open a modal box whose
    // nested loop calls finishAdvance() to run the rest of this advance first.
    void advance(qint64 ms);
    // Runs the pending advances of outer calls to their targets.
    void finishAdvance();
    bool hasPending() const { return !queue_.empty(); }

private:
    void advanceTo(qint64 target);
    struct Key {
        qint64 due;
        int id;
        bool operator<(const Key &o) const { return due != o.due ? due < o.due : id < o.id; }
    };
    qint64 now_ = 0;
    qint64 target_ = 0;
    int nextId_ = 1;
    std::map<Key, std::function<void()>> queue_;
    QHash<int, qint64> dueById_;
};

}  // namespace kit
