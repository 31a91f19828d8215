// Building blocks for the game's synthesised sound: a seeded random source,
// oscillators, filters, a stereo reverb, loudness measurement, a peak limiter
// and a 16-bit WAV writer. Everything is deterministic: the only randomness
// comes from fixed seeds.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace media {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }
inline double gainToDb(double g) { return 20.0 * std::log10(std::max(g, 1e-12)); }
inline double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// splitmix64: small, fast and the same on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double bipolar() { return uniform() * 2.0 - 1.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    uint64_t state_;
};

uint64_t mixSeed(uint64_t a, uint64_t b = 0, uint64_t c = 0);
uint64_t seedFromText(const std::string &text);

// Stereo buffer of float samples.
struct Stereo {
    int rate = 44100;
    std::vector<float> l, r;
    Stereo() = default;
    Stereo(int sampleRate, size_t frames) : rate(sampleRate), l(frames, 0.0f), r(frames, 0.0f) {}
    size_t frames() const { return l.size(); }
    void resize(size_t frames) { l.resize(frames, 0.0f); r.resize(frames, 0.0f); }
    void add(const Stereo &other, double gain, size_t offset = 0);
    // Equal-power placement of a mono sample; pan in [-1, 1].
    void addPanned(size_t i, double v, double pan)
    {
        if (i >= l.size())
            return;
        const double a = (pan + 1.0) * 0.25 * kPi;
        l[i] += static_cast<float>(v * std::cos(a));
        r[i] += static_cast<float>(v * std::sin(a));
    }
};

// Band-limited sawtooth (polyBLEP).
struct Saw {
    double phase = 0.0;
    double tick(double inc)
    {
        double v = 2.0 * phase - 1.0 - blep(phase, inc);
        phase += inc;
        if (phase >= 1.0)
            phase -= 1.0;
        return v;
    }
    static double blep(double t, double dt)
    {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }
};

// Topology-preserving state-variable filter; stays stable while its cutoff moves.
struct Svf {
    double ic1 = 0.0, ic2 = 0.0;
    double k = 1.0, a1 = 0.0, a2 = 0.0, a3 = 0.0;
    void set(double cutoff, double q, double rate)
    {
        cutoff = std::clamp(cutoff, 5.0, 0.45 * rate);
        const double g = std::tan(kPi * cutoff / rate);
        k = 1.0 / q;
        a1 = 1.0 / (1.0 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    struct Out {
        double lp, bp, hp;
    };
    Out tick(double v0)
    {
        const double v3 = v0 - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        return {v2, v1, v0 - k * v1 - v2};
    }
    // Band-pass normalised to unity gain at the centre.
    double bandpass(double v) { return tick(v).bp * k; }
};

struct OnePole {
    double z = 0.0, a = 0.0;
    void set(double cutoff, double rate) { a = std::exp(-kTwoPi * cutoff / rate); }
    double lp(double x) { return z = x * (1.0 - a) + z * a; }
    double hp(double x) { return x - lp(x); }
};

struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
    double tick(double x)
    {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// Exponential decay envelope helper: gain after t seconds for a 60 dB decay time.
inline double decay60(double t, double t60) { return std::exp(-6.907755278982137 * t / t60); }

// Smooth 0..1 ramp (raised cosine).
inline double smoothRamp(double x)
{
    if (x <= 0.0)
        return 0.0;
    if (x >= 1.0)
        return 1.0;
    return 0.5 - 0.5 * std::cos(kPi * x);
}

// Smooth value noise in one dimension, deterministic per seed; roughly -1..1.
double valueNoise1(double x, uint64_t seed);

// Eight-line feedback delay network with input diffusion: a soft, wide hall.
class Reverb {
public:
    Reverb(int rate, double rt60, double dampingHz, double preDelaySeconds, double size = 1.0);
    void process(double inL, double inR, double &outL, double &outR);

private:
    struct Line {
        std::vector<double> buf;
        size_t pos = 0;
        double gain = 0.0;
        OnePole damp;
    };
    struct Allpass {
        std::vector<double> buf;
        size_t pos = 0;
        double g = 0.6;
        double tick(double x)
        {
            const double d = buf[pos];
            const double y = -g * x + d;
            buf[pos] = x + g * y;
            pos = (pos + 1) % buf.size();
            return y;
        }
    };
    std::vector<Line> lines_;
    std::vector<Allpass> diffL_, diffR_;
    std::vector<double> pre_;
    size_t prePos_ = 0;
    std::vector<double> preR_;
};

// Runs the reverb over a whole send buffer and returns the wet signal.
Stereo reverberate(const Stereo &send, double rt60, double dampingHz, double preDelay, double size = 1.0);

// Integrated loudness (ITU-R BS.1770 with gating) in LUFS.
double integratedLoudness(const Stereo &s);
double samplePeak(const Stereo &s);

// Look-ahead peak limiter holding the sample peak at or below ceiling (linear).
void limitPeaks(Stereo &s, double ceiling, double releaseSeconds = 0.12);

// Scales to the target loudness, then limits peaks; repeats so both hold.
void normalise(Stereo &s, double targetLufs, double ceilingDb);

void applyFades(Stereo &s, double fadeIn, double fadeOut);
void highpass(Stereo &s, double cutoff);

// Writes 16-bit PCM with seeded triangular dither. Returns false on I/O failure.
bool writeWav16(const std::string &path, const Stereo &s, uint64_t ditherSeed);

} // namespace media
