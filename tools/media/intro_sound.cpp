// The intro's sound track: desert wind, the burning car's roar and crackle,
// a bang, the boom with its echo off the mesas and ringing ears, limping
// footsteps in the sand, and the musical bed from intro.score.
#include "intro.h"

#include "dsp.h"
#include "intro_timeline.h"
#include "music.h"

#include <cstdio>

namespace media::intro {

namespace {

constexpr int kRate = 22050;

// Goes from 0 at a to 1 at b and holds outside that span; a and b must differ, as their gap is the
// divisor.
double ramp(double t, double a, double b) { return std::clamp((t - a) / (b - a), 0.0, 1.0); }

// Negative times go to frame 0, because casting a negative double to size_t is undefined. The rest
// truncate: the bang at 2.75 s lands on frame 60637.
size_t frameAt(double t) { return t <= 0 ? 0 : static_cast<size_t>(t * kRate); }

// Wind over the whole clip, a little stronger in the open of shot two.
void addWind(Stereo &out)
{
    Rng nl(0x3171d), nr(0x3171e);
    Svf bl, br;
    OnePole ll, lr;
    ll.set(160.0, kRate);
    lr.set(160.0, kRate);
    for (size_t i = 0; i < out.frames(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Retuning every 32 frames, about 1.5 ms, follows the slow drift without recomputing
        // coefficients per sample. Frame 0 passes the test too, so the filters are tuned before
        // their first use.
        if (i % 32 == 0) {
            const double centre = 480.0 * (1.0 + 0.4 * valueNoise1(t * 0.45, 5));
            bl.set(centre, 0.75, kRate);
            br.set(centre * 1.07, 0.75, kRate);
        }
        const double gust = 0.5 + 0.5 * (0.5 + 0.5 * valueNoise1(t * 0.55, 9));
        const double level = (0.11 + 0.06 * smoothRamp(ramp(t, kCut - 0.3, kCut + 1.0))) * gust;
        const double a = nl.bipolar(), b = nr.bipolar();
        out.l[i] += static_cast<float>(level * (bl.bandpass(a) + 2.0 * ll.lp(a)));
        out.r[i] += static_cast<float>(level * (br.bandpass(b) + 2.0 * lr.lp(b)));
    }
}

// How strongly the car burns: rises after the bang and the blast, gone with shot one.
double fireLevel(double t)
{
    // Before the fade the level is 0.55 at the start, 0.8 by 1.5 s, 1.1 after the bang and 1.8
    // after the blast. The factor in the return then takes that down between 7.3 s and 8.3 s.
    double level = 0.55 + 0.25 * ramp(t, 0.0, 1.5);
    if (t > kBang)
        level += 0.3;
    if (t > kBlast)
        level += 0.7;
    return level * (1.0 - smoothRamp(ramp(t, kShotOneOut - 0.2, kCut)));
}

void addFire(Stereo &out)
{
    const double pan = 0.3; // the car is right of centre
    Rng noise(0xf17e);
    OnePole roarL, roarR, roar2L, roar2R;
    roarL.set(220.0, kRate);
    roarR.set(240.0, kRate);
    roar2L.set(220.0, kRate);
    roar2R.set(240.0, kRate);
    for (size_t i = 0; i < out.frames(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = fireLevel(t);
        if (f <= 0.0)
            continue;
        const double flicker = 0.7 + 0.3 * valueNoise1(t * 9.0, 21);
        const double l = roar2L.lp(roarL.lp(noise.bipolar())), r = roar2R.lp(roarR.lp(noise.bipolar()));
        // Equal-power panning: the squared cosine and sine sum to 1, and 1.4, near the square root
        // of 2, brings a centred sound back to about unity. Pan 0.3 gives roughly 0.73 left and
        // 1.19 right.
        out.l[i] += static_cast<float>(1.3 * f * flicker * l * std::cos((pan + 1) * kPi / 4) * 1.4);
        out.r[i] += static_cast<float>(1.3 * f * flicker * r * std::sin((pan + 1) * kPi / 4) * 1.4);
    }
    // crackles: short bright bursts at random, more of them as the fire grows
    Rng rng(0xc4ac);
    const double slot = 1.0 / 400.0;
    for (double t = 0.0; t < kCut; t += slot) {
        const double f = fireLevel(t);
        // Chance of a crackle in this 2.5 ms slot. At level 1.8 it is 22 * 1.8 / 400, or about
        // 0.1, which makes some 40 a second; at the opening 0.55 it makes about 12.
        if (rng.uniform() > 22.0 * f * slot)
            continue;
        // Cubing the random number keeps loud crackles rare: a draw of 0.5 gives 0.04 + 0.0625,
        // about 0.10, while a draw near 1 gives 0.54.
        const double amp = (0.04 + 0.5 * std::pow(rng.uniform(), 3.0)) * std::min(1.0, f);
        const double len = rng.range(0.002, 0.012);
        const double centre = rng.range(1800.0, 5200.0);
        const double p = std::clamp(pan + rng.range(-0.35, 0.35), -1.0, 1.0);
        Svf bp;
        bp.set(centre, 1.2, kRate);
        const size_t f0 = frameAt(t + rng.range(0.0, slot));
        const size_t n = static_cast<size_t>(len * 6.0 * kRate);
        for (size_t k = 0; k < n && f0 + k < out.frames(); ++k) {
            const double tt = static_cast<double>(k) / kRate;
            out.addPanned(f0 + k, amp * bp.bandpass(rng.bipolar()) * std::exp(-tt / len), p);
        }
    }
}

// A metallic pop from the car: something in it gave way.
void addBang(Stereo &out)
{
    Rng rng(0xba26);
    Svf bp;
    bp.set(1500.0, 0.7, kRate);
    // Each row is frequency in Hz, decay time in seconds and amplitude; the higher partials are
    // quieter and die sooner.
    static const double partial[4][3] = {{340, 0.25, 0.25}, {910, 0.18, 0.18}, {1730, 0.12, 0.12}, {2650, 0.08, 0.07}};
    const size_t f0 = frameAt(kBang);
    double phase = 0.0;
    for (size_t k = 0; k < static_cast<size_t>(0.6 * kRate) && f0 + k < out.frames(); ++k) {
        const double t = static_cast<double>(k) / kRate;
        double y = 0.5 * bp.bandpass(rng.bipolar()) * std::exp(-t / 0.03);
        for (const auto &p : partial)
            y += p[2] * std::sin(kTwoPi * p[0] * t) * std::exp(-t / p[1]);
        // The pitch slides from 100 Hz towards 60, so phase is summed frame by frame in cycles;
        // multiplying a changing frequency by t would bend the pitch wrongly.
        phase += (60.0 + 40.0 * std::exp(-t / 0.05)) / kRate;
        y += 0.5 * std::sin(kTwoPi * phase) * std::exp(-t / 0.08);
        out.addPanned(f0 + k, 0.9 * y * smoothRamp(t / 0.0008), 0.3);
    }
}

// The explosion: a sub-bass thump, a crack, a long rumble, echoes off the
// mesas, debris falling back, and a ringing in the ears.
void addBoom(Stereo &out)
{
    const size_t f0 = frameAt(kBlast);
    // The subtraction is unsigned, so out must reach past the blast. With the full clip 177503
    // frames remain after it, so the 5 s limit of 110250 decides.
    const size_t n = std::min(out.frames() - f0, static_cast<size_t>(5.0 * kRate));
    Stereo boom(kRate, n);
    Rng rng(0xb00b);
    Svf body, rumbleL, rumbleR;
    rumbleL.set(90.0, 0.7, kRate);
    rumbleR.set(95.0, 0.7, kRate);
    double phase = 0.0;
    for (size_t k = 0; k < n; ++k) {
        const double t = static_cast<double>(k) / kRate;
        if (k % 16 == 0)
            body.set(150.0 + 5200.0 * std::exp(-t / 0.07), 0.7, kRate);
        phase += (30.0 + 55.0 * std::exp(-t / 0.18)) / kRate;
        const double sub = 1.0 * std::sin(kTwoPi * phase) * std::exp(-t / 0.9);
        const double blast = body.tick(rng.bipolar()).lp * (1.1 * std::exp(-t / 0.25) + 0.35 * std::exp(-t / 1.2));
        const double crack = t < 0.02 ? 0.7 * rng.bipolar() * (1.0 - t / 0.02) : 0.0;
        const double attack = smoothRamp(t / 0.003);
        const double rumble = 1.6 * smoothRamp(t / 0.1) * std::exp(-t / 1.6);
        // The thump, blast and crack are the same on both sides and share a 3 ms attack; only the
        // rumble differs per channel, and it swells in over its own 0.1 s.
        boom.l[k] = static_cast<float>(attack * (sub + blast + crack) + rumble * rumbleL.tick(rng.bipolar()).lp);
        boom.r[k] = static_cast<float>(attack * (sub + blast + crack) + rumble * rumbleR.tick(rng.bipolar()).lp);
    }
    // echoes from the mesas, duller and later on one side than the other
    Stereo echoes(kRate, n);
    // Each row is delay in seconds, gain and pan.
    const double delays[2][3] = {{0.62, 0.18, -0.6}, {1.15, 0.1, 0.7}};
    for (const auto &e : delays) {
        OnePole dull;
        dull.set(500.0, kRate);
        const auto d = static_cast<size_t>(e[0] * kRate);
        // Starting at d keeps k - d from wrapping below zero. The echoes are built from the
        // finished dry boom in a buffer of their own, so no echo feeds another.
        for (size_t k = d; k < n; ++k) {
            const double v = dull.lp(0.5 * (boom.l[k - d] + boom.r[k - d])) * e[1];
            echoes.addPanned(k, v, e[2]);
        }
    }
    out.add(boom, 0.9, f0);
    out.add(echoes, 0.9, f0);

    // wreckage coming down
    Rng deb(0xdeb2);
    for (int i = 0; i < 9; ++i) {
        const double t0 = kBlast + deb.range(0.55, 1.7);
        const double pan = deb.range(-0.7, 0.8);
        const double f1 = deb.range(1500.0, 2600.0), f2 = f1 * deb.range(1.5, 2.3);
        const double amp = deb.range(0.05, 0.16);
        Svf thud;
        thud.set(300.0, 0.8, kRate);
        const size_t s0 = frameAt(t0);
        for (size_t k = 0; k < static_cast<size_t>(0.25 * kRate) && s0 + k < out.frames(); ++k) {
            const double t = static_cast<double>(k) / kRate;
            const double y = amp * (std::sin(kTwoPi * f1 * t) * std::exp(-t / 0.05) + 0.6 * std::sin(kTwoPi * f2 * t) * std::exp(-t / 0.03))
                             + 2.5 * amp * thud.tick(deb.bipolar()).lp * std::exp(-t / 0.03);
            out.addPanned(s0 + k, y * smoothRamp(t / 0.0005), pan);
        }
    }
}

// A 3800 Hz tone that fades in from 4.75 s to 5.25 s, holds, and fades out from 5.75 s to 7.85 s.
// It goes to the effects bus, which skips the stunned-ears filter.
void addTinnitus(Stereo &out)
{
    const double t0 = kBlast + 0.3, t1 = kBlast + 3.4;
    for (size_t i = frameAt(t0); i < frameAt(t1) && i < out.frames(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = smoothRamp(ramp(t, t0, t0 + 0.5)) * (1.0 - smoothRamp(ramp(t, t0 + 1.0, t1)));
        const double y = 0.028 * env * std::sin(kTwoPi * 3800.0 * t);
        out.l[i] += static_cast<float>(y);
        out.r[i] += static_cast<float>(y * 0.8);
    }
}

// Footsteps in the sand on every footfall of shot two; the hurt foot lands
// softer and drags before it lands.
void addFootsteps(Stereo &out)
{
    for (int n = 0; footfall(n) < kDuration; ++n) {
        const double tf = footfall(n);
        // The walk starts at 4.7 s, before the cut, so the first footfalls come while shot one is
        // still showing. The last one heard is n = 12 at 11.9 s.
        if (tf < kCut)
            continue;
        const bool hurt = n % 2 == 1;
        Rng rng(mixSeed(0xf007, static_cast<uint64_t>(n)));
        const double pan = hurt ? -0.02 : -0.18;
        if (hurt) {
            Svf drag;
            drag.set(1100.0, 1.2, kRate);
            const double len = 0.2;
            // The drag finishes as the foot lands. Since tf is below kDuration, it fits in the
            // clip-length buffer without the bound check used for the crunch.
            const size_t s0 = frameAt(tf - len);
            for (size_t k = 0; k < static_cast<size_t>(len * kRate); ++k) {
                const double u = static_cast<double>(k) / (len * kRate);
                out.addPanned(s0 + k, 0.1 * drag.bandpass(rng.bipolar()) * std::sin(kPi * u), pan);
            }
        }
        const double amp = hurt ? 0.55 : 1.0;
        Svf crunch;
        crunch.set(rng.range(1900.0, 2500.0), 0.9, kRate);
        OnePole low;
        low.set(400.0, kRate);
        // Seven grains start at random within the first 80 ms; each lets extra noise through for
        // 1.2 ms, and overlapping grains add up.
        std::vector<double> grains;
        for (int g = 0; g < 7; ++g)
            grains.push_back(rng.range(0.0, 0.08));
        const size_t s0 = frameAt(tf);
        for (size_t k = 0; k < static_cast<size_t>(0.16 * kRate) && s0 + k < out.frames(); ++k) {
            const double t = static_cast<double>(k) / kRate;
            const double noise = rng.bipolar();
            double y = 0.3 * crunch.bandpass(noise) * smoothRamp(t / 0.004) * std::exp(-t / 0.06) + 0.25 * low.lp(noise) * std::exp(-t / 0.03);
            for (double g : grains)
                if (t >= g && t < g + 0.0012)
                    y += 0.12 * noise;
            out.addPanned(s0 + k, amp * y, pan);
        }
    }
}

} // namespace

// Builds three parts in order, the score, the ambience dulled by the blast, and the effects, then
// mixes and finishes them. Returns 0 on success and 1 if the score cannot be read or the file
// cannot be written.
int renderSound(const std::string &wavPath, const std::string &assetDir)
{
    Score score;
    std::string error;
    if (!readScoreFile(assetDir + "/intro.score", score, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const auto frames = static_cast<size_t>(kDuration * kRate);
    Stereo mix = mixScore(score, kRate, frames);
    mix.resize(frames);

    // Wind and fire go dull for a while after the blast: the ears are stunned.
    Stereo ambience(kRate, frames);
    addWind(ambience);
    addFire(ambience);
    {
        Svf fl, fr;
        for (size_t i = 0; i < frames; ++i) {
            const double t = static_cast<double>(i) / kRate;
            if (i % 16 == 0) {
                // Low-pass cutoff in Hz: open at 9500 before the blast, 260 just after it, then a
                // squared climb from 4.55 s to 9460 at 7.25 s. Halfway, at 5.9 s, it is only 2560.
                const double c = t < kBlast ? 9500.0 : 260.0 + 9200.0 * std::pow(ramp(t, kBlast + 0.1, kBlast + 2.8), 2.0);
                fl.set(c, 0.7, kRate);
                fr.set(c, 0.7, kRate);
            }
            ambience.l[i] = static_cast<float>(fl.tick(ambience.l[i]).lp);
            ambience.r[i] = static_cast<float>(fr.tick(ambience.r[i]).lp);
        }
    }
    Stereo effects(kRate, frames);
    addBang(effects);
    addBoom(effects);
    addTinnitus(effects);
    addFootsteps(effects);
    effects.resize(frames);

    mix.add(ambience, 1.0);
    mix.add(effects, 1.0);
    // This reverb is fed from the effects alone, so wind and fire stay dry.
    mix.add(reverberate(effects, 1.4, 4000.0, 0.02, 0.9), 0.18);
    highpass(mix, 25.0);
    // fades with the picture: in from black, out at the end
    applyFades(mix, kFadeIn * 0.8, kDuration - kEndFade);
    // Normalising comes last so that loudness and peak are set on the faded, filtered mix; a later
    // gain change would undo them.
    normalise(mix, -17.0, -1.0);
    if (!writeWav16(wavPath, mix, 0x1a7a0)) {
        std::fprintf(stderr, "%s: cannot write\n", wavPath.c_str());
        return 1;
    }
    std::printf("intro sound: %.2f s, %.1f LUFS, peak %.1f dBFS\n", static_cast<double>(mix.frames()) / kRate,
                integratedLoudness(mix), gainToDb(samplePeak(mix)));
    return 0;
}

} // namespace media::intro
