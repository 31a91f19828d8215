/*
 * Runs callbacks at their due time in two ways: RealClock gives each its own one-shot QTimer,
 * while VirtualClock queues them by due time and id and runs them inside advanceTo(). In
 * VirtualClock, queue_ and dueById_ describe the same callbacks and must change together.
 */
#include "kit/clock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <limits>

namespace kit {

static qint64 monotonicMs()
{
    static QElapsedTimer timer = [] { QElapsedTimer t; t.start(); return t; }();
    return timer.elapsed();
}

RealClock::RealClock() : start_(monotonicMs()) {}

qint64 RealClock::now() const { return monotonicMs() - start_; }

int RealClock::schedule(int ms, std::function<void()> fn)
{
    const int id = nextId_++;
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, id, timer, fn = std::move(fn)] {
        // Forgotten before fn runs, so cancelling its own id from inside does nothing;
        // deleteLater() spares the timer while its signal is being delivered.
        pending_.remove(id);
        timer->deleteLater();
        fn();
    });
    pending_.insert(id, timer);
    timer->start(ms);
    return id;
}

void RealClock::cancel(int id)
{
    if (QTimer *timer = pending_.take(id)) {
        timer->stop();
        timer->deleteLater();
    }
}

// now + ms, held at the end of time rather than wrapping past it.
static qint64 later(qint64 now, qint64 ms)
{
    ms = qMax<qint64>(ms, 0);
    // Compares by subtraction because now + ms could overflow.
    return ms > std::numeric_limits<qint64>::max() - now ? std::numeric_limits<qint64>::max() : now + ms;
}

int VirtualClock::schedule(int ms, std::function<void()> fn)
{
    const int id = nextId_++;
    const qint64 due = later(now_, ms);
    queue_.emplace(Key{due, id}, std::move(fn));
    dueById_.insert(id, due);
    return id;
}

void VirtualClock::cancel(int id)
{
    auto it = dueById_.find(id);
    if (it == dueById_.end())
        return;
    queue_.erase(Key{it.value(), id});
    dueById_.erase(it);
}

void VirtualClock::advance(qint64 ms) { advanceTo(later(now_, ms)); }

void VirtualClock::finishAdvance() { advanceTo(target_); }

void VirtualClock::advanceTo(qint64 target)
{
    if (target > target_)
        target_ = target;
    while (!queue_.empty() && queue_.begin()->first.due <= target) {
        // Taken out before it runs, so a nested finishAdvance() cannot fire it again. That nested
        // call may also move now_ past this target, hence the qMax below.
        auto node = queue_.extract(queue_.begin());
        dueById_.remove(node.key().id);
        now_ = qMax(now_, node.key().due);
        node.mapped()();
    }
    now_ = qMax(now_, target);
}

}  // namespace kit
