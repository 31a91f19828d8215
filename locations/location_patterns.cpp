/*
 * Hints are simply set anew on each mouse move, while examine lines add up in the one shared
 * message window.
 */
#include "locations/location_patterns.h"

#include "kit/control.h"
#include "kit/form.h"
#include "windows/message_window.h"

void HoverHint(kit::Control *control, const QString &text)
{
    control->SetShowHint(true);
    control->SetHint(text);
}

void HoverHintWithHand(kit::Control *control, const QString &text)
{
    control->SetCursor(kit::Form::kHandCursor);
    HoverHint(control, text);
}

void Examine(const QString &line)
{
    mess->Show();
    mess->meme->AddItem(line);
}
