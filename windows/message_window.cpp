/*
 * Dismissing the window also empties its list, so old lines don't reappear.
 */
#include "windows/message_window.h"

void Tmess::SpeedButton1Click()
{
    Hide();
    meme->Clear();
}
