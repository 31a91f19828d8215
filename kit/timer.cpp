// The timer.
#include "kit/controls.h"
#include "kit/layout_numbers.h"

#include "kit/application.h"
#include "kit/clock.h"

#include <limits>

namespace kit {

// ---- Timer ----------------------------------------------------------------

Timer::~Timer() { disarm(); }

// Setting the same value returns early, so a running period is not restarted.
void Timer::SetEnabled(bool enabled)
{
    if (enabled == Enabled())
        return;
    Control::SetEnabled(enabled);
    disarm();
    if (enabled)
        arm();
}

// A new interval counts from this call: 400 ms into a 1000 ms period, a change to 500 fires 500 ms
// later, not 100.
void Timer::SetInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    disarm();
    if (Enabled())
        arm();
}

void Timer::arm()
{
    // With an interval of 0 nothing is scheduled and pending_ stays 0, even while enabled.
    if (interval_ > 0 && !Application::ended())
        pending_ = Application::clock().schedule(interval_, [this] { tick(); });
}

void Timer::disarm()
{
    if (pending_)
        Application::clock().cancel(pending_);
    pending_ = 0;
}

void Timer::tick()
{
    // This schedule has already fired, so disarm must not cancel it later.
    pending_ = 0;
    if (!Enabled())
        return;
    arm();  // the next period starts now; the handler may change it
    fire("Timer");
}

bool Timer::applyProperty(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("interval"))
        SetInterval(layoutNumber(key, value, 0, std::numeric_limits<int>::max()));
    else if (key == QLatin1String("enabled"))
        SetEnabled(value.toBool());
    else
        return Control::applyProperty(key, value);
    return true;
}

void Timer::dump(QJsonObject &out) const
{
    Control::dump(out);
    out.insert(QStringLiteral("interval"), interval_);
}

}  // namespace kit
