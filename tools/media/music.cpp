/*
 * Renders a score file to a WAV: the text is parsed, each voice is rendered dry and summed, a
 * shared reverb is added, and the result is filtered, faded and normalised before writing. Mixing
 * stands apart from finishing, so a caller can take the raw mix and finish it together with other
 * material. When rendering to a file, a failed read or write ends in a message on stderr and
 * return code 1.
 */
#include "music.h"

#include "instruments.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace media {

bool readScoreFile(const std::string &path, Score &score, std::string &error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!parseScore(text.str(), score, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

double scoreLength(const Score &score)
{
    const double beat = score.beatSeconds();
    // Starting from 0 means a score without notes is just its tail long. Voices overlap, so the
    // latest end over all notes counts, not the last voice's.
    double last = 0.0;
    for (const VoiceDef &v : score.voices)
        for (const NoteEvent &e : v.notes)
            last = std::max(last, score.lead + (e.start + e.length) * beat);
    return last + score.tail;
}

Stereo mixScore(const Score &score, int rate, size_t frames)
{
    const uint64_t base = seedFromText(score.output);

    Stereo mix(rate, frames), send(rate, frames);
    for (size_t i = 0; i < score.voices.size(); ++i) {
        const VoiceDef &v = score.voices[i];
        // The seed comes from the output name and the voice name, not the position, so reordering
        // voices leaves each one's seed alone.
        const RenderContext ctx{score, rate, frames, mixSeed(base, seedFromText(v.name))};
        const Stereo dry = renderVoice(v, ctx);
        const double gain = dbToGain(v.param("gain", -12.0));
        if (std::getenv("TARNVALE_MEDIA_VERBOSE")) {
            Stereo probe(rate, 0);
            probe.add(dry, gain);
            std::printf("  voice %-8s %6.1f LUFS (before the master gain)\n", v.name.c_str(), integratedLoudness(probe));
        }
        mix.add(dry, gain);
        // The send is taken after the gain: at the defaults, -12 dB is about 0.25, and 0.3 of
        // that, 0.075, reaches the reverb.
        send.add(dry, gain * v.param("send", 0.3));
    }
    mix.add(reverberate(send, score.reverbTime, 5200.0, 0.02, 1.0), 1.0);
    return mix;
}

Stereo renderScore(const Score &score, int rate)
{
    Stereo mix = mixScore(score, rate, static_cast<size_t>(scoreLength(score) * rate));
    highpass(mix, 28.0);
    applyFades(mix, score.fadeIn, score.fadeOut);
    normalise(mix, score.loudness, score.ceiling);
    return mix;
}

int renderScoreToWav(const std::string &scorePath, const std::string &wavPath)
{
    Score score;
    std::string error;
    if (!readScoreFile(scorePath, score, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const Stereo mix = renderScore(score, 44100);
    if (!writeWav16(wavPath, mix, seedFromText(score.output) ^ 0xd17e))
        return std::fprintf(stderr, "%s: cannot write\n", wavPath.c_str()), 1;
    std::printf("%s: %.1f s, %.1f LUFS, peak %.1f dBFS\n", score.output.c_str(),
                static_cast<double>(mix.frames()) / mix.rate, integratedLoudness(mix), gainToDb(samplePeak(mix)));
    return 0;
}

} // namespace media
