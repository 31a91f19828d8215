#include "locations/sages_hall.h"

#include "state/game_state.h"

Tmuin *muin;

void Tmuin::FormCreate()
{
    LibrarianMode = 0;
}
