// The main block: the title, then the 28 screens in their fixed order.
#pragma once

void StartGame();
