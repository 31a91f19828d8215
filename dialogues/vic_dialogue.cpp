#include "dialogues/vic_dialogue.h"

TForm13 *Form13;
