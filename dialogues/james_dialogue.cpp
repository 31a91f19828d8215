#include "dialogues/james_dialogue.h"

TForm21 *Form21;
