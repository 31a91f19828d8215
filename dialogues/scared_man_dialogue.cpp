#include "dialogues/scared_man_dialogue.h"

TForm16 *Form16;
