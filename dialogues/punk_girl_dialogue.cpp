#include "dialogues/punk_girl_dialogue.h"

TForm25 *Form25;
