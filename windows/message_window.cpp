#include "windows/message_window.h"

Tmess *mess;

void Tmess::SpeedButton1Click()
{
    Hide();
    meme->Clear();
}
