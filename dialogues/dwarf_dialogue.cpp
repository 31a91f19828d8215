#include "dialogues/dwarf_dialogue.h"

TForm3 *Form3;
