// The synthesised instruments of the game's music.
//   pad, drone  detuned soft saws through a slowly moving low-pass
//   pluck       plucked string (Karplus-Strong), oud- or harp-like
//   lead        breathy end-blown flute, monophonic and legato
//   bowed       bowed low string, monophonic and legato
//   bell        small glass bell
//   bass        soft round plucked bass
//   drums       frame drum (doum, tek, ka) and shaker
//   wind        resonant filtered noise, pitched by its notes
#pragma once

#include "dsp.h"
#include "score.h"

namespace media {

struct RenderContext {
    const Score &score;
    int rate;
    size_t frames;
    uint64_t seed;
};

// Renders one voice dry (before its gain and reverb send) into a stereo buffer
// ctx.frames long. Throws std::runtime_error for an unknown instrument.
Stereo renderVoice(const VoiceDef &voice, const RenderContext &ctx);

// Shared single sounds, also used by the intro's sound track.
void addDrumHit(Stereo &out, double startSeconds, char kind, double velocity, double pan, uint64_t seed);
void addPluck(Stereo &out, double startSeconds, double midi, double holdSeconds, double velocity, double pan,
              uint64_t seed, double decay = 2.5, double bright = 0.5);
void addBell(Stereo &out, double startSeconds, double midi, double velocity, double pan, double decay = 1.0);

} // namespace media
