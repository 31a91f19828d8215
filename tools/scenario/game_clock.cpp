#include "tools/scenario/game_clock.h"

#include <QTimer>

GameClock::GameClock() { sinceCurrent_.start(); }

GameClock::~GameClock()
{
    for (auto &[id, pending] : pending_)
        delete pending.timer;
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
    const qint64 elapsed = current_ + sinceCurrent_.elapsed();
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
    sinceCurrent_.restart();
}

int GameClock::schedule(int ms, std::function<void()> fn)
{
    const int id = nextId_++;
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, id] { expire(id); });
    pending_.emplace(id, Pending{current_ + qMax(ms, 0), timer, std::move(fn)});
    timer->start(qMax(ms, 0));
    return id;
}

void GameClock::cancel(int id)
{
    if (auto found = pending_.find(id); found != pending_.end()) {
        found->second.timer->deleteLater();
        pending_.erase(found);
    }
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
    tick.timer->deleteLater();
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
    QTimer::singleShot(0, this, [this] { handleNextDue(); });
    fire(id);
}

void GameClock::setLimit(qint64 limit)
{
    limit_ = limit;
    // From the event loop: the step that raised the limit is waiting in it by then.
    QTimer::singleShot(0, this, [this] { handleNextDue(); });
}

bool GameClock::reached(qint64 time) const
{
    return nextDue() > time && current_ + sinceCurrent_.elapsed() >= time;
}
