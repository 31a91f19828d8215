#include "tools/scenario/game_clock.h"

#include <QElapsedTimer>
#include <QTimer>

GameClock::GameClock(Desktop desktop) : desktop_(std::move(desktop))
{
    if (!desktop_.now) {
        QElapsedTimer steady;
        steady.start();
        desktop_.now = [steady] { return steady.elapsed(); };
    }
    if (!desktop_.after)
        desktop_.after = [this](int ms, std::function<void()> fn) {
            QTimer::singleShot(ms, Qt::PreciseTimer, this, std::move(fn));
        };
    currentAt_ = desktop_.now();
}

qint64 GameClock::nextDue() const
{
    qint64 due = std::numeric_limits<qint64>::max();
    for (const auto &[id, pending] : pending_)
        due = qMin(due, pending.due);
    return due;
}

qint64 GameClock::inputTime() const
{
    const qint64 elapsed = current_ + sinceCurrent();
    const qint64 next = nextDue();
    return qMax(current_, next == std::numeric_limits<qint64>::max() ? elapsed : qMin(elapsed, next - 1));
}

qint64 GameClock::now() const
{
    return paced_ ? qMin(inputTime(), qMax(current_, limit_)) : inputTime();
}

void GameClock::enter(qint64 gameTime)
{
    current_ = qMax(current_, gameTime);
    currentAt_ = desktop_.now();
}

int GameClock::schedule(int ms, std::function<void()> fn)
{
    const int id = nextId_++;
    pending_.emplace(id, Pending{current_ + qMax(ms, 0), std::move(fn)});
    desktop_.after(qMax(ms, 0), [this, id] { expire(id); });  // a cancelled tick is no longer pending
    return id;
}

void GameClock::cancel(int id)
{
    pending_.erase(id);
}

void GameClock::expire(int id)
{
    auto found = pending_.find(id);
    if (found == pending_.end())
        return;
    found->second.expired = true;
    if (paced_)
        handleNextDue();
    else
        fire(id);
}

void GameClock::fire(int id)
{
    auto found = pending_.find(id);
    Pending tick = std::move(found->second);
    pending_.erase(found);
    enter(tick.due);
    ++ticksFired_;
    tick.fn();
}

void GameClock::handleNextDue()
{
    // The earliest due tick, ties in the order they were scheduled; it waits
    // for its real time and for the limit. The next is looked at from the
    // event loop, so a box a tick opens runs the later ones in its own loop.
    auto first = pending_.end();
    for (auto it = pending_.begin(); it != pending_.end(); ++it)
        if (first == pending_.end() || it->second.due < first->second.due)
            first = it;
    if (first == pending_.end() || !first->second.expired || first->second.due > limit_)
        return;
    const int id = first->first;
    desktop_.after(0, [this] { handleNextDue(); });
    fire(id);
}

void GameClock::setLimit(qint64 limit)
{
    limit_ = limit;
    // From the event loop: the step that raised the limit is waiting in it by then.
    desktop_.after(0, [this] { handleNextDue(); });
}

bool GameClock::reached(qint64 time) const
{
    return nextDue() > time && current_ + sinceCurrent() >= time;
}
