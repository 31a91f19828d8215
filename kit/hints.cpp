#include "kit/hints.h"

#include "kit/application.h"
#include "kit/clock.h"
#include "kit/control.h"
#include "kit/form.h"

#include <QCursor>
#include <QGuiApplication>
#include <QToolTip>
#include <QWidget>

namespace kit {

namespace {
Control *owner = nullptr;    // the control the hint belongs to
bool onDisplay = false;
QString shownText;
int pendingShow = 0, pendingHide = 0;

void cancelTimers()
{
    if (pendingShow)
        Application::clock().cancel(pendingShow);
    if (pendingHide)
        Application::clock().cancel(pendingHide);
    pendingShow = pendingHide = 0;
}

void hideTip()
{
    if (onDisplay && QGuiApplication::platformName() != QLatin1String("offscreen"))
        QToolTip::hideText();
    onDisplay = false;
    shownText.clear();
}

void showTip()
{
    pendingShow = 0;
    if (!owner || !owner->Visible())
        return;
    onDisplay = true;
    shownText = owner->Hint();
    if (QWidget *w = owner->widget(); w && QGuiApplication::platformName() != QLatin1String("offscreen"))
        QToolTip::showText(QCursor::pos(), shownText, w, {}, Hints::kLifeMs);
    pendingHide = Application::clock().schedule(Hints::kLifeMs, [] {
        pendingHide = 0;
        hideTip();
    });
}
}  // namespace

void Hints::mouseMovedOver(Control *control)
{
    Control *candidate = control && control->ShowHint() && !control->Hint().isEmpty() ? control : nullptr;
    if (candidate == owner)
        return;
    cancel();
    owner = candidate;
    if (owner)
        pendingShow = Application::clock().schedule(kDelayMs, showTip);
}

void Hints::mouseLeft(Control *control)
{
    if (control == owner)
        cancel();
}

void Hints::cancel()
{
    cancelTimers();
    hideTip();
    owner = nullptr;
}

void Hints::forget(Control *control)
{
    if (control != owner)
        return;
    hideTip();
    owner = nullptr;
}

Control *Hints::showing() { return onDisplay ? owner : nullptr; }
QString Hints::text() { return shownText; }

}  // namespace kit
