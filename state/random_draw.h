// The one source of chance. Never seeded from the clock: every run draws the
// same sequence, so the same actions give the same loading time, trips and heals.
#pragma once
#include <cstdint>

extern uint32_t RandomSeed;

// A uniform integer from 0 to n-1.
int32_t RandomDraw(int32_t n);
