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
bool besideControl = false;  // brought by the keyboard: shown beside the control, not at the pointer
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
        QToolTip::showText(besideControl ? w->mapToGlobal(QPoint(0, w->height())) : QCursor::pos(), shownText, w, {},
                           Hints::kLifeMs);
    pendingHide = Application::clock().schedule(Hints::kLifeMs, [] {
        pendingHide = 0;
        hideTip();
    });
}
}  // namespace

namespace {
void hintOwnerFrom(Control *control, bool byKeyboard)
{
    Control *candidate = control && control->ShowHint() && !control->Hint().isEmpty() ? control : nullptr;
    if (candidate == owner)
        return;
    Hints::cancel();
    owner = candidate;
    besideControl = byKeyboard;
    if (owner)
        pendingShow = Application::clock().schedule(Hints::kDelayMs, showTip);
}
}  // namespace

void Hints::mouseMovedOver(Control *control) { hintOwnerFrom(control, false); }

void Hints::focusedOn(Control *control) { hintOwnerFrom(control, true); }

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
