#include "dialogues/guard_dialogue.h"

TForm19 *Form19;
