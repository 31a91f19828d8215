// The intro clip: its pictures and its sound track (see intro_timeline.h).
#pragma once

#include <string>

namespace media::intro {

// Writes frames 0000.png ... into frameDir (which must exist). assetDir holds
// car.svg. fps is the rate the encoder will be told; it must be the clip's own.
int renderFrames(const std::string &frameDir, const std::string &assetDir, int fps);
// Writes one frame at the given time, for looking at a moment of the clip.
int renderStill(double seconds, const std::string &pngPath, const std::string &assetDir);
// Writes the sound track; assetDir holds intro.score (drone, pad and bells).
int renderSound(const std::string &wavPath, const std::string &assetDir);

} // namespace media::intro
