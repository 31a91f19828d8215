#include "dialogues/sage_dialogue.h"

TForm27 *Form27;
