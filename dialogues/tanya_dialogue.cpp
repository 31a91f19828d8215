#include "dialogues/tanya_dialogue.h"

TForm7 *Form7;
