/*
 * Keeps one hint at a time in the shared KitState: a mouse move or a focus change picks the owner,
 * one clock timer shows the tip, and a second one hides it. A new owner goes through cancel()
 * first, which clears both timers and the tip. On the offscreen platform the state changes just
 * the same, but QToolTip is left alone.
 */
#include "kit/hints.h"

#include "kit/application.h"
#include "kit/clock.h"
#include "kit/control.h"
#include "kit/form.h"
#include "kit/kit_state.h"

#include <QCursor>
#include <QGuiApplication>
#include <QToolTip>
#include <QWidget>

namespace kit {

namespace {
KitState::HoverHint &hint() { return kitState().hint; }

void cancelTimers()
{
    if (hint().pendingShow)
        Application::clock().cancel(hint().pendingShow);
    if (hint().pendingHide)
        Application::clock().cancel(hint().pendingHide);
    hint().pendingShow = hint().pendingHide = 0;
}

void hideTip()
{
    if (hint().onDisplay && QGuiApplication::platformName() != QLatin1String("offscreen"))
        QToolTip::hideText();
    hint().onDisplay = false;
    hint().shownText.clear();
}

void showTip()
{
    // The timer has fired, so its id is dropped before cancelTimers() could cancel it.
    hint().pendingShow = 0;
    // forget() leaves the wait running, so the owner may be null by now.
    if (!hint().owner || !hint().owner->Visible())
        return;
    hint().onDisplay = true;
    hint().shownText = hint().owner->Hint();
    if (QWidget *w = hint().owner->widget(); w && QGuiApplication::platformName() != QLatin1String("offscreen"))
        QToolTip::showText(hint().besideControl ? w->mapToGlobal(QPoint(0, w->height())) : QCursor::pos(),
                           hint().shownText, w, {}, Hints::kLifeMs);
    hint().pendingHide = Application::clock().schedule(Hints::kLifeMs, [] {
        hint().pendingHide = 0;
        hideTip();
    });
}
}  // namespace

namespace {
void hintOwnerFrom(Control *control, bool byKeyboard)
{
    Control *candidate = control && control->ShowHint() && !control->Hint().isEmpty() ? control : nullptr;
    // Moves within one control must not restart the wait. The owner also outlasts an expired tip,
    // which therefore stays away until the owner changes.
    if (candidate == hint().owner)
        return;
    Hints::cancel();
    hint().owner = candidate;
    hint().besideControl = byKeyboard;
    if (hint().owner)
        hint().pendingShow = Application::clock().schedule(Hints::kDelayMs, showTip);
}
}  // namespace

void Hints::mouseMovedOver(Control *control) { hintOwnerFrom(control, false); }

void Hints::focusedOn(Control *control) { hintOwnerFrom(control, true); }

void Hints::mouseLeft(Control *control)
{
    if (control == hint().owner)
        cancel();
}

void Hints::cancel()
{
    cancelTimers();
    hideTip();
    hint().owner = nullptr;
}

void Hints::forget(Control *control)
{
    if (control != hint().owner)
        return;
    hideTip();
    hint().owner = nullptr;
}

Control *Hints::showing() { return hint().onDisplay ? hint().owner : nullptr; }
QString Hints::text() { return hint().shownText; }

}  // namespace kit
