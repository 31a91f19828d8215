#include "dialogues/nun_dialogue.h"

TForm8 *Form8;
