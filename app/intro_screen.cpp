#include "app/intro_screen.h"

Tvideo *video;
