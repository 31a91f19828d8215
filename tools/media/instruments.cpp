/*
 * Turns the notes of a voice into sound in a stereo buffer. renderVoice() chooses by instrument
 * name: sustained instruments hand the whole voice to one renderer, while struck ones loop over
 * the notes and call an add function for each sound. Note times come from timing(), in seconds
 * from the start of the buffer, and are turned into frames by toFrame(). Samples are added to what
 * the buffer holds, so notes may overlap, and sounds are cut at its end. Randomness is seeded from
 * the context's seed and mostly the note's index, which makes a render repeatable.
 */
#include "instruments.h"

#include <cctype>
#include <stdexcept>

namespace media {

namespace {

// Rounds to the nearest frame. Times at or before zero give frame 0, because a negative value
// would turn into a huge unsigned index.
size_t toFrame(double seconds, int rate)
{
    return seconds <= 0.0 ? 0 : static_cast<size_t>(std::llround(seconds * rate));
}

// Equal-power pan: the squares of the two gains add up to 1, so loudness holds as a sound moves.
// Centre gives 0.707 on each side, -1 gives 1 and 0.
double panLeft(double pan) { return std::cos((pan + 1.0) * 0.25 * kPi); }
double panRight(double pan) { return std::sin((pan + 1.0) * 0.25 * kPi); }

struct Timing {
    double start, end, velocity;
};

// Start and end of a note in seconds, with a little human unsteadiness where
// the voice asks for it (human= seconds of timing spread, vjit= velocity spread).
Timing timing(const VoiceDef &v, const RenderContext &ctx, size_t index, double defaultHuman, double defaultJitter)
{
    const NoteEvent &e = v.notes[index];
    const double beat = ctx.score.beatSeconds();
    // Seeding by note index keeps a note's unsteadiness independent of the other notes. Both
    // random values are drawn even when a spread is 0, so changing one spread leaves the other's
    // draw alone.
    Rng rng(mixSeed(ctx.seed, index, 0x71));
    const double human = v.param("human", defaultHuman);
    const double jitter = v.param("vjit", defaultJitter);
    const double shift = human * rng.bipolar();
    const double vel = e.velocity * (1.0 + jitter * rng.bipolar());
    const double start = ctx.score.lead + e.start * beat + shift;
    // Both ends shift together, so a note keeps its length unless its start is clamped to 0. With
    // a lead of 1 s and beats of 0.5 s, a note at beat 4 lasting 2 beats runs from 3 s to 4 s
    // before the shift.
    return {std::max(0.0, start), ctx.score.lead + (e.start + e.length) * beat + shift, std::max(0.0, vel)};
}

// Balance for voices that are already stereo.
void balance(Stereo &s, double pan)
{
    if (pan == 0.0)
        return;
    // The near side stays at 1 and the far side is turned down: pan 0.5 gives 0.5 left and 1
    // right. It scales the whole buffer, so the buffer must hold this voice alone.
    const float gl = static_cast<float>(std::min(1.0, 1.0 - pan));
    const float gr = static_cast<float>(std::min(1.0, 1.0 + pan));
    for (size_t i = 0; i < s.frames(); ++i) {
        s.l[i] *= gl;
        s.r[i] *= gr;
    }
}

// ------------------------------------------------------------------ pad, drone

void renderPad(const VoiceDef &v, const RenderContext &ctx, Stereo &out, bool drone)
{
    const double cutoff = v.param("cutoff", drone ? 420.0 : 1500.0);
    const double q = v.param("q", drone ? 1.1 : 0.8);
    const double detune = v.param("detune", drone ? 5.0 : 9.0);
    const double attack = v.param("attack", drone ? 3.0 : 1.2);
    const double release = v.param("release", drone ? 3.0 : 2.2);
    const double lfoRate = v.param("lfo", drone ? 0.07 : 0.11);
    const double lfoDepth = v.param("depth", drone ? 0.35 : 0.25);
    const int saws = std::max(1, static_cast<int>(v.param("saws", 3)));
    const double width = v.param("width", 0.6);
    const double sub = v.param("sub", drone ? 0.4 : 0.0);
    const double rate = ctx.rate;
    for (size_t n = 0; n < v.notes.size(); ++n) {
        const NoteEvent &e = v.notes[n];
        const Timing tm = timing(v, ctx, n, 0.0, 0.0);
        const size_t f0 = toFrame(tm.start, ctx.rate);
        const size_t f1 = std::min(ctx.frames, toFrame(tm.end + release, ctx.rate));
        Rng rng(mixSeed(ctx.seed, n, 0x9a));
        for (double pitch : e.pitches) {
            const double hz = midiToHz(pitch);
            std::vector<Saw> osc(saws);
            std::vector<double> inc(saws), gl(saws), gr(saws);
            for (int j = 0; j < saws; ++j) {
                // Spreads the saws evenly from -1 to 1, for both detune and position: three saws
                // at 9 cents sound at -9, 0 and +9. A single saw is handled apart to avoid
                // dividing by zero.
                const double spread = saws == 1 ? 0.0 : 2.0 * j / (saws - 1) - 1.0;
                inc[j] = hz * std::pow(2.0, detune * spread / 1200.0) / rate;
                // Random starting phases keep the saws from lining up into one sharp edge at the
                // onset.
                osc[j].phase = rng.uniform();
                gl[j] = panLeft(width * spread);
                gr[j] = panRight(width * spread);
            }
            Svf fl, fr;
            double subPhase = 0.0;
            const double lfoPhase = rng.uniform() * kTwoPi;
            // Detuned saws add up roughly like unrelated signals, so dividing by the square root
            // of their number keeps the loudness steady as saws changes.
            const double level = 0.2 * tm.velocity / std::sqrt(static_cast<double>(saws));
            // The square root here cancels the one in level, so the sub tone does not depend on
            // the number of saws.
            const double subLevel = sub * std::sqrt(static_cast<double>(saws)) * 0.6;
            for (size_t i = f0; i < f1; ++i) {
                const double t = static_cast<double>(i) / rate;
                // Setting the filter costs a tangent, so it is done every 32 frames, under a
                // millisecond at 44100 Hz. The first frame must be included, because a filter that
                // has not been set puts out silence on its low-pass.
                if ((i - f0) % 32 == 0) {
                    // Harder notes open the filter: velocity 1 gives 1.1 times the cutoff and 0.5
                    // gives 0.85, before the slow sweep.
                    const double c = cutoff * (0.6 + 0.5 * tm.velocity)
                                     * (1.0 + lfoDepth * std::sin(kTwoPi * lfoRate * t + lfoPhase));
                    fl.set(c, q, rate);
                    fr.set(c, q, rate);
                }
                // The release multiplies the attack, so a note shorter than its attack fades from
                // the level it had reached, without a jump.
                double env = smoothRamp((t - tm.start) / attack);
                if (t > tm.end)
                    env *= 1.0 - smoothRamp((t - tm.end) / release);
                double l = 0.0, r = 0.0;
                for (int j = 0; j < saws; ++j) {
                    const double s = osc[j].tick(inc[j]);
                    l += s * gl[j];
                    r += s * gr[j];
                }
                double sl = fl.tick(l).lp, sr = fr.tick(r).lp;
                if (subLevel > 0.0) {
                    // This sine runs at the note's own pitch, not an octave lower, and joins after
                    // the filters, equally on both sides.
                    subPhase += hz / rate;
                    subPhase -= std::floor(subPhase);
                    const double s = subLevel * std::sin(kTwoPi * subPhase);
                    sl += s;
                    sr += s;
                }
                out.l[i] += static_cast<float>(level * env * sl);
                out.r[i] += static_cast<float>(level * env * sr);
            }
        }
    }
    balance(out, v.param("pan", 0.0));
}

// ------------------------------------------------------------------ lead, bowed

struct Segment {
    // Times are in seconds; midi may be fractional and already includes the octave shift.
    double start, end, midi, velocity;
};

// Plays one line at a time. Notes are first gathered into phrases, then each phrase is rendered as
// a single unbroken tone: oscillators, filters, pitch and velocity carry over from note to note,
// and attack and release apply to the phrase as a whole. Notes need to be in time order.
void renderMono(const VoiceDef &v, const RenderContext &ctx, Stereo &out, bool bowed)
{
    const double attack = v.param("attack", bowed ? 0.22 : 0.07);
    const double release = v.param("release", bowed ? 0.4 : 0.25);
    const double glide = v.param("glide", bowed ? 0.08 : 0.05);
    const double vib = v.param("vib", bowed ? 18.0 : 14.0); // cents
    const double vibRate = v.param("vibrate", bowed ? 5.3 : 4.8);
    const double breath = v.param("breath", bowed ? 0.015 : 0.06);
    const double artic = v.param("artic", bowed ? 0.25 : 0.4);
    const double octave = v.param("octave", 0.0);
    const double pan = v.param("pan", 0.0);
    const double rate = ctx.rate;

    std::vector<std::vector<Segment>> phrases;
    for (size_t n = 0; n < v.notes.size(); ++n) {
        const NoteEvent &e = v.notes[n];
        if (e.pitches.empty())
            continue;
        const Timing tm = timing(v, ctx, n, 0.0, 0.0);
        // Of a chord, the last pitch listed is the one that sounds.
        const Segment seg{tm.start, tm.end, e.pitches.back() + 12.0 * octave, tm.velocity};
        // Overlaps and gaps of up to 20 ms continue the phrase: after an end at 2.00 s, a start at
        // 2.01 s joins it and one at 2.05 s begins a new one.
        if (phrases.empty() || seg.start - phrases.back().back().end > 0.02)
            phrases.emplace_back();
        phrases.back().push_back(seg);
    }
    // A per-frame step that covers about 63% of the remaining distance in glide seconds, the same
    // at any sample rate.
    const double glideCoef = 1.0 - std::exp(-1.0 / (glide * rate));
    const double velCoef = 1.0 - std::exp(-1.0 / (0.05 * rate));
    // One noise stream runs through all the phrases, so changing the length of one changes the
    // noise in those after it.
    Rng noise(mixSeed(ctx.seed, 0xb4ea7));
    for (size_t p = 0; p < phrases.size(); ++p) {
        const auto &ph = phrases[p];
        const double pStart = ph.front().start, pEnd = ph.back().end;
        const size_t f0 = toFrame(pStart, ctx.rate);
        const size_t f1 = std::min(ctx.frames, toFrame(pEnd + release, ctx.rate));
        double midi = ph.front().midi - 0.35; // a small scoop into the first note
        double vel = ph.front().velocity;
        double phase = 0.0;
        Saw sawA, sawB;
        // Half a cycle apart, so the two saws' jumps do not coincide at the start.
        sawB.phase = 0.5;
        Svf breathFilter, lp, formant1, formant2;
        formant1.set(480.0, 2.0, rate);
        formant2.set(1550.0, 2.5, rate);
        OnePole soften;
        soften.set(bowed ? 6000.0 : 7000.0, rate);
        const uint64_t wander = mixSeed(ctx.seed, p, 0x5eed);
        size_t k = 0;
        for (size_t i = f0; i < f1; ++i) {
            const double t = static_cast<double>(i) / rate;
            // A loop and not a single step, so that several very short notes can be passed in one
            // frame. It stops at the last note, which goes on sounding through the release.
            while (k + 1 < ph.size() && t >= ph[k + 1].start)
                ++k;
            const Segment &seg = ph[k];
            midi += (seg.midi - midi) * glideCoef;
            vel += (seg.velocity - vel) * velCoef;
            const double dt = t - seg.start;
            const double len = seg.end - seg.start;
            // Vibrato waits 0.18 s after each note's start and is full at 0.78 s, so quick notes
            // stay plain. Its depth wanders by up to a quarter.
            const double depth = vib * smoothRamp((dt - 0.18) / 0.6) * (1.0 + 0.25 * valueNoise1(t * 0.8, wander));
            // Dividing by 100 turns cents into semitones. Using the time t and not the note's own
            // keeps the swing continuous across notes.
            const double vibrato = depth / 100.0 * std::sin(kTwoPi * vibRate * t + 0.3 * valueNoise1(t * 0.5, wander + 1));
            const double hz = midiToHz(midi + vibrato);

            double env = smoothRamp((t - pStart) / attack);
            if (t > pEnd)
                env *= 1.0 - smoothRamp((t - pEnd) / release);
            // A soft tongued dip at every new note inside a phrase.
            double dip = 0.0;
            if (k > 0 && dt < 0.09)
                dip = 1.0 - smoothRamp(dt / 0.09);
            // The dip closes over the 25 ms before the next note and opens over the 90 ms after
            // it. It is 1 on both sides of the boundary, so the level does not jump there; artic =
            // 0.4 lowers it to 0.6.
            if (k + 1 < ph.size()) {
                const double x = t - ph[k + 1].start;
                if (x > -0.025)
                    dip = std::max(dip, smoothRamp((x + 0.025) / 0.025));
            }
            double swell = 1.0;
            // Notes over 1.2 s rise from 0.88 to 1 at their middle and fall back; the clamp holds
            // 0.88 through the release.
            if (len > 1.2)
                swell = 0.88 + 0.12 * std::sin(kPi * std::clamp(dt / len, 0.0, 1.0));
            const double amp = env * (1.0 - artic * dip) * vel * swell;

            double y;
            if (!bowed) {
                phase += hz / rate;
                phase -= std::floor(phase);
                // Hollow tone: strong odd partials, weak even ones.
                static const double partials[6] = {1.0, 0.2, 0.3, 0.05, 0.08, 0.03};
                const double x = kTwoPi * phase;
                // Each further sine comes from the two before it, sin((h+1)x) = 2 cos(x) sin(hx) -
                // sin((h-1)x), which saves a sine call per partial.
                const double s1 = std::sin(x), c2 = 2.0 * std::cos(x);
                double sPrev = 0.0, sCur = s1, tone = 0.0;
                // Partials from 0.4 of the sample rate upwards are left out so they can't fold
                // back as false tones. At 44100 Hz the limit is 17640 Hz, so a 4000 Hz note keeps
                // four.
                for (int h = 0; h < 6 && (h + 1) * hz < 0.4 * rate; ++h) {
                    tone += partials[h] * sCur;
                    const double sNext = c2 * sCur - sPrev;
                    sPrev = sCur;
                    sCur = sNext;
                }
                if ((i - f0) % 16 == 0)
                    breathFilter.set(std::max(1400.0, 2.5 * hz), 0.8, rate);
                // An extra puff of breath that dies away in about 30 ms, at the phrase's first
                // note and wherever a dip marks a new one.
                const double chiff = (k == 0 || dip > 0.0) ? std::exp(-std::max(0.0, dt) / 0.03) : 0.0;
                const double air = breathFilter.bandpass(noise.bipolar()) * (breath * (0.6 + 0.4 * amp) + 0.12 * chiff);
                // The tone follows the dips through amp, while the air is scaled by the phrase
                // envelope, so breath goes on between tongued notes.
                y = 0.55 * tone * amp + air * env * vel;
            } else {
                // The saws sit about 3 cents below and above the pitch and beat slowly against
                // each other.
                const double s = 0.5 * (sawA.tick(hz * 0.9983 / rate) + sawB.tick(hz * 1.0017 / rate));
                // The cutoff follows both pitch and loudness, so soft moments sound darker as well
                // as quieter.
                if ((i - f0) % 16 == 0)
                    lp.set(std::clamp(hz * 5.0, 700.0, 3000.0) * (0.55 + 0.45 * amp), 0.7, rate);
                double body = lp.tick(s).lp;
                // Both resonances are fed the low-passed tone and added to it; neither hears the
                // other.
                body += 0.6 * formant1.bandpass(body) + 0.35 * formant2.bandpass(body);
                const double rosin = breath * noise.bipolar();
                y = 0.45 * (body + rosin) * amp;
            }
            y = soften.lp(y);
            out.addPanned(i, y, pan);
        }
    }
}

// ------------------------------------------------------------------ wind

void renderWind(const VoiceDef &v, const RenderContext &ctx, Stereo &out)
{
    const double q = v.param("q", 5.0);
    const double attack = v.param("attack", 2.0), release = v.param("release", 2.5);
    const double rate = ctx.rate;
    for (size_t n = 0; n < v.notes.size(); ++n) {
        const Timing tm = timing(v, ctx, n, 0.0, 0.0);
        const size_t f0 = toFrame(tm.start, ctx.rate);
        const size_t f1 = std::min(ctx.frames, toFrame(tm.end + release, ctx.rate));
        for (size_t pi = 0; pi < v.notes[n].pitches.size(); ++pi) {
            // The pitch sets the centre of a band of noise, so q decides how clearly it is heard
            // as a note.
            const double hz = midiToHz(v.notes[n].pitches[pi]);
            const uint64_t seed = mixSeed(ctx.seed, n, pi);
            // Separate noise for each side makes the wind wide; the gusts and the wandering centre
            // are shared, so both sides move together.
            Rng nl(seed), nr(seed + 1);
            Svf fl, fr;
            for (size_t i = f0; i < f1; ++i) {
                const double t = static_cast<double>(i) / rate;
                if ((i - f0) % 32 == 0) {
                    const double c = hz * (1.0 + 0.18 * valueNoise1(t * 0.35, seed));
                    fl.set(c, q, rate);
                    fr.set(c * 1.01, q, rate);
                }
                double env = smoothRamp((t - tm.start) / attack);
                if (t > tm.end)
                    env *= 1.0 - smoothRamp((t - tm.end) / release);
                // Swings between 0.2 and 1, so a lull does not reach silence.
                const double gust = 0.6 + 0.4 * valueNoise1(t * 0.22, seed + 7);
                // Even out the band's loudness: white noise through a narrow band is quiet.
                const double g = 0.12 * std::sqrt(0.5 * rate * q / hz) * env * gust * tm.velocity;
                out.l[i] += static_cast<float>(g * fl.bandpass(nl.bipolar()));
                out.r[i] += static_cast<float>(g * fr.bandpass(nr.bipolar()));
            }
        }
    }
    balance(out, v.param("pan", 0.0));
}

void addBass(Stereo &out, double start, double midi, double hold, double velocity, double pan, double decay)
{
    const double rate = out.rate;
    const double hz = midiToHz(midi);
    const size_t f0 = toFrame(start, out.rate);
    const size_t f1 = std::min(out.frames(), toFrame(start + hold + 0.15, out.rate));
    double phase = 0.0;
    for (size_t i = f0; i < f1; ++i) {
        const double t = static_cast<double>(i) / rate - start;
        phase += hz / rate;
        phase -= std::floor(phase);
        const double x = kTwoPi * phase;
        const double tone = std::sin(x) + 0.28 * std::sin(2 * x) + 0.1 * std::sin(3 * x);
        // The decay counts from the note's start, not from its release: at t = decay the tone is
        // 60 dB down even if still held.
        double env = smoothRamp(t / 0.012) * decay60(t, decay);
        if (t > hold)
            env *= 1.0 - smoothRamp((t - hold) / 0.15);
        out.addPanned(i, 0.35 * velocity * env * tone, pan);
    }
}

} // namespace

// ------------------------------------------------------------------ single sounds

void addPluck(Stereo &out, double start, double midi, double hold, double velocity, double pan, uint64_t seed,
              double decay, double bright)
{
    // A plucked string as a delay loop: one period of noise circulates, losing a little in an
    // averaging filter on each pass, so high partials fade first.
    const double rate = out.rate;
    const double hz = midiToHz(midi);
    const double period = rate / hz;
    const double d = period - 0.5; // the averaging filter in the loop adds half a sample
    // The loop's delay is n samples, plus half a sample from the averaging filter and frac from
    // the allpass. For 440 Hz at 44100 Hz the period is 100.227, giving n = 99 and frac = 0.727.
    // Subtracting 0.2 keeps frac between 0.2 and 1.2, since near 0 the allpass coefficient c would
    // approach 1 and ring.
    const int n = static_cast<int>(std::floor(d - 0.2));
    const double frac = d - n;
    const double c = (1.0 - frac) / (1.0 + frac);
    // Higher strings ring for less time: a decay of 2.5 s holds at 220 Hz and becomes about 2.03 s
    // at 440 Hz.
    const double t60 = decay * std::pow(220.0 / hz, 0.3);
    // The averaging filter also damps the fundamental by cos(pi f / rate) every
    // pass; compensate so the note rings for about t60 in every register.
    const double gain = std::min(0.99995, std::pow(10.0, -3.0 / (hz * t60)) / std::cos(kPi * hz / rate));
    // The loop is passed hz times a second, so this factor brings the string down 60 dB in 0.18 s
    // once it is released; at 440 Hz it is about 0.92.
    const double dampedGain = std::pow(10.0, -3.0 / (hz * 0.18));

    // Excitation: a burst of noise, darker for soft plucks, with a pick-position comb.
    Rng rng(seed);
    std::vector<double> excite(n);
    OnePole tone;
    tone.set(std::min(0.45 * rate, hz * (2.0 + 16.0 * bright * velocity)), rate);
    OnePole tone2;
    tone2.set(std::min(0.45 * rate, hz * (3.0 + 20.0 * bright * velocity)), rate);
    for (double &x : excite)
        x = tone2.lp(tone.lp(rng.bipolar()));
    const int pick = std::max(1, static_cast<int>(0.13 * n));
    // Runs from the end so that each subtraction uses a sample the comb has not yet changed.
    for (int i = n - 1; i >= pick; --i)
        excite[i] -= excite[i - pick];
    double mean = 0.0;
    for (double x : excite)
        mean += x;
    // The averaging filter passes a constant offset untouched, so an offset in the burst would
    // circle in the loop for a long time.
    mean /= n;
    double rms = 0.0;
    for (double &x : excite) {
        x -= mean;
        rms += x * x;
    }
    // Taper both ends: the burst becomes the string's first period, and a
    // jump where its end meets its start would click at every pluck.
    const int taper = std::max(2, n / 6);
    for (int i = 0; i < taper; ++i) {
        const double w = smoothRamp(static_cast<double>(i) / taper);
        excite[i] *= w;
        excite[n - 1 - i] *= w;
    }
    // Measured after the taper, so that level matches the burst as it is played. The tiny constant
    // prevents a division by zero.
    rms = 0.0;
    for (double x : excite)
        rms += x * x;
    rms = std::sqrt(rms / n) + 1e-9;

    std::vector<double> line(n, 0.0);
    int pos = 0;
    double prev = 0.0, apIn = 0.0, apOut = 0.0;
    OnePole dc, soften;
    dc.set(20.0, rate);
    soften.set(6500.0, rate); // takes the wire out of the first periods
    const size_t f0 = toFrame(start, out.rate);
    // Stops at the end of the fade below, 0.3 + 0.1 s after the hold, or earlier once the string
    // has rung out by itself.
    const size_t f1 = std::min(out.frames(), toFrame(start + std::min(hold + 0.4, t60 * 1.1), out.rate));
    const double level = 0.35 * velocity / rms;
    const size_t holdFrames = static_cast<size_t>(hold * rate);
    for (size_t i = f0; i < f1; ++i) {
        const size_t k = i - f0;
        const double v = line[pos];
        const double w = 0.5 * (v + prev);
        prev = v;
        const double ap = c * w + apIn - c * apOut;
        apIn = w;
        apOut = ap;
        const double g = k < holdFrames ? gain : dampedGain;
        // The burst enters during the first n frames, while the line still returns zeros; after
        // that the loop feeds itself.
        const double y = (k < static_cast<size_t>(n) ? excite[k] : 0.0) + g * ap;
        line[pos] = y;
        pos = (pos + 1) % n;
        double env = 1.0;
        const double t = static_cast<double>(k) / rate;
        if (t > hold + 0.3)
            env = 1.0 - smoothRamp((t - hold - 0.3) / 0.1);
        // Both filters stand outside the loop, so they colour the output without changing tuning
        // or decay.
        out.addPanned(i, level * env * soften.lp(dc.hp(y)), pan);
    }
}

void addBell(Stereo &out, double start, double midi, double velocity, double pan, double decay)
{
    static const double ratio[5] = {1.0, 2.0, 2.76, 4.07, 5.93};
    static const double amp[5] = {1.0, 0.3, 0.45, 0.2, 0.1};
    static const double t60[5] = {3.2, 2.0, 1.5, 0.8, 0.5};
    const double rate = out.rate;
    const double hz = midiToHz(midi);
    const size_t f0 = toFrame(start, out.rate);
    // Longer than the slowest partial's 3.2 s for 60 dB, so the cut falls below that level.
    const size_t f1 = std::min(out.frames(), toFrame(start + 3.4 * decay, out.rate));
    for (size_t i = f0; i < f1; ++i) {
        const double t = static_cast<double>(i - f0) / rate;
        double y = 0.0;
        for (int p = 0; p < 5; ++p) {
            const double f = hz * ratio[p];
            // The ratios rise, so once one partial is too high the rest are too and the loop can
            // end.
            if (f > 0.45 * rate)
                break;
            y += amp[p] * decay60(t, t60[p] * decay) * std::sin(kTwoPi * f * t);
        }
        y *= smoothRamp(t / 0.003) * 0.16 * velocity;
        out.addPanned(i, y, pan);
    }
}

// Accepts the kind in either case: D is a low drum with a falling pitch, while T, K and S are
// short hits built on filtered noise. Any other letter leaves the buffer as it was.
void addDrumHit(Stereo &out, double start, char kind, double velocity, double pan, uint64_t seed)
{
    const double rate = out.rate;
    const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(kind)));
    const double length = k == 'D' ? 1.2 : 0.3;
    const size_t f0 = toFrame(start, out.rate);
    const size_t f1 = std::min(out.frames(), toFrame(start + length, out.rate));
    Rng rng(seed);
    Svf band, thump;
    OnePole low;
    low.set(500.0, rate);
    if (k == 'T')
        band.set(3200.0, 1.4, rate);
    else if (k == 'K')
        band.set(1900.0, 1.2, rate);
    else if (k == 'S')
        band.set(6500.0, 0.7, rate);
    double phase = 0.0, phase2 = 0.0;
    for (size_t i = f0; i < f1; ++i) {
        const double t = static_cast<double>(i - f0) / rate;
        const double noise = rng.bipolar();
        double y = 0.0;
        switch (k) {
        case 'D': {
            // The pitch falls from 108 Hz towards 58 Hz and is near 76 Hz after 35 ms. Phases are
            // summed step by step because multiplying a changing frequency by t would bend the
            // sweep.
            const double f = 58.0 + 50.0 * std::exp(-t / 0.035);
            phase += f / rate;
            phase2 += 1.58 * f / rate;
            y = std::sin(kTwoPi * phase) * std::exp(-t / 0.32) + 0.15 * std::sin(kTwoPi * phase2) * std::exp(-t / 0.12)
                + 0.35 * low.lp(noise) * std::exp(-t / 0.02);
            y *= 0.6;
            break;
        }
        case 'T':
            y = 0.6 * band.bandpass(noise) * std::exp(-t / 0.03) + 0.25 * std::sin(kTwoPi * 820.0 * t) * std::exp(-t / 0.05)
                + 0.12 * std::sin(kTwoPi * 1350.0 * t) * std::exp(-t / 0.03);
            y *= 0.5;
            break;
        case 'K':
            y = 0.5 * band.bandpass(noise) * std::exp(-t / 0.025) + 0.2 * std::sin(kTwoPi * 560.0 * t) * std::exp(-t / 0.04);
            y *= 0.5;
            break;
        case 'S':
            // Swells for 12 ms and then decays, so it hisses where the others strike.
            y = 0.35 * band.tick(noise).hp * smoothRamp(t / 0.012) * std::exp(-std::max(0.0, t - 0.012) / 0.05);
            break;
        default:
            return;
        }
        out.addPanned(i, y * smoothRamp(t / 0.0015) * velocity, pan);
    }
}

// Returns a new buffer of ctx.frames frames holding this voice alone, silent if it has no notes.
// The struck instruments place their sounds with the pan read here; the sustained renderers read
// it themselves.
Stereo renderVoice(const VoiceDef &v, const RenderContext &ctx)
{
    Stereo out(ctx.rate, ctx.frames);
    const std::string &ins = v.instrument;
    const double pan = v.param("pan", 0.0);
    if (ins == "pad" || ins == "drone") {
        renderPad(v, ctx, out, ins == "drone");
    } else if (ins == "lead" || ins == "bowed") {
        renderMono(v, ctx, out, ins == "bowed");
    } else if (ins == "wind") {
        renderWind(v, ctx, out);
    } else if (ins == "pluck") {
        const double ring = v.param("ring", 0.8), decay = v.param("decay", 2.5), bright = v.param("bright", 0.5);
        const double strum = v.param("strum", 0.03), width = v.param("width", 0.25);
        for (size_t n = 0; n < v.notes.size(); ++n) {
            const Timing tm = timing(v, ctx, n, 0.008, 0.08);
            const auto &pitches = v.notes[n].pitches;
            for (size_t p = 0; p < pitches.size(); ++p) {
                // Pitches follow each other in the order listed, the third one 60 ms after the
                // first at the default strum. The hold is measured back from the note's end, so
                // late strings are still released together with the first.
                const double start = tm.start + strum * static_cast<double>(p);
                // Pitch 60 stays at the voice's pan, lower strings lean left and higher ones
                // right: 72 with width 0.25 moves by 0.125.
                const double notePan = std::clamp(pan + width * (pitches[p] - 60.0) / 24.0, -1.0, 1.0);
                addPluck(out, start, pitches[p], tm.end - start + ring, tm.velocity, notePan, mixSeed(ctx.seed, n, p),
                         decay, bright);
            }
        }
    } else if (ins == "bell") {
        const double decay = v.param("decay", 1.0), width = v.param("width", 0.5);
        for (size_t n = 0; n < v.notes.size(); ++n) {
            const Timing tm = timing(v, ctx, n, 0.0, 0.1);
            Rng rng(mixSeed(ctx.seed, n, 0xbe11));
            for (double p : v.notes[n].pitches)
                addBell(out, tm.start, p, tm.velocity, std::clamp(pan + width * rng.bipolar(), -1.0, 1.0), decay);
        }
    } else if (ins == "bass") {
        const double decay = v.param("decay", 2.2);
        for (size_t n = 0; n < v.notes.size(); ++n) {
            const Timing tm = timing(v, ctx, n, 0.004, 0.05);
            for (double p : v.notes[n].pitches)
                addBass(out, tm.start, p, tm.end - tm.start, tm.velocity, pan, decay);
        }
    } else if (ins == "drums") {
        for (size_t n = 0; n < v.notes.size(); ++n) {
            const Timing tm = timing(v, ctx, n, 0.006, 0.08);
            addDrumHit(out, tm.start, v.notes[n].drum, tm.velocity, pan, mixSeed(ctx.seed, n, 0xd8));
        }
    } else {
        throw std::runtime_error("unknown instrument '" + ins + "' in voice " + v.name);
    }
    return out;
}

} // namespace media
