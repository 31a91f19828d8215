#include "windows/message_window.h"

Tmess *mess;
