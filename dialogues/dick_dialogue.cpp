#include "dialogues/dick_dialogue.h"

TForm4 *Form4;
