// Turns a score (see score.h) into a finished stereo track: voices, hall
// reverb, fades, loudness and a peak ceiling.
#pragma once

#include "dsp.h"
#include "score.h"

#include <string>

namespace media {

bool readScoreFile(const std::string &path, Score &score, std::string &error);
// Length in seconds: the last note's end plus the tail.
double scoreLength(const Score &score);
// The voices and their reverb, before fades and loudness.
Stereo mixScore(const Score &score, int rate, size_t frames);
// The finished track.
Stereo renderScore(const Score &score, int rate);
int renderScoreToWav(const std::string &scorePath, const std::string &wavPath);

} // namespace media
