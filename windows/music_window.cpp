#include "windows/music_window.h"

Tmusic *music;
