/*
 * Derives repeatable seeds and noise, adds reverb to a stereo buffer, and finishes a mix by
 * measuring its loudness, scaling, limiting, fading and writing it out. The whole-buffer functions
 * create their filters afresh on each call, so each starts from silence and must see the buffer
 * from its first frame. Reverb instead keeps its delay lines between calls to process(), which
 * must therefore be fed one frame at a time in order. normalise() ties the mastering steps
 * together, alternating measurement with limiting until both agree.
 */
#include "dsp.h"

#include <cstdio>
#include <cstring>
#include <deque>

namespace media {

// The odd multipliers differ per argument, so swapping two arguments changes the seed, and the
// offsets keep a b or c of 0 from dropping out of the mix. The first output is thrown away to stir
// the state once more.
uint64_t mixSeed(uint64_t a, uint64_t b, uint64_t c)
{
    Rng r(a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull) * 0xD1B54A32D192ED03ull
          ^ (c + 0x8CB92BA72F3D8DD7ull) * 0xAEF17502108EF2D9ull);
    r.next();
    return r.next();
}

uint64_t seedFromText(const std::string &text)
{
    uint64_t h = 1469598103934665603ull; // FNV-1a
    // Reading bytes as unsigned keeps the hash the same whether plain char is signed or not; a
    // negative char would set all the high bits in the xor.
    for (unsigned char ch : text) {
        h ^= ch;
        h *= 1099511628211ull;
    }
    return h;
}

// Mixes sample for sample, so both buffers must share a rate. The target grows with silence when
// needed and does not shrink: adding 50 frames at offset 80 to a 100-frame buffer makes it 130
// frames long.
void Stereo::add(const Stereo &other, double gain, size_t offset)
{
    if (l.size() < offset + other.frames())
        resize(offset + other.frames());
    const float g = static_cast<float>(gain);
    for (size_t i = 0; i < other.frames(); ++i) {
        l[offset + i] += other.l[i] * g;
        r[offset + i] += other.r[i] * g;
    }
}

double valueNoise1(double x, uint64_t seed)
{
    // floor, not truncation, keeps the fraction in 0..1 below zero as well: x = -0.25 gives cell
    // -1 and f = 0.75.
    const double fl = std::floor(x);
    const auto i = static_cast<int64_t>(fl);
    const double f = x - fl;
    // The random value pinned to integer n: the top 53 bits of the mixed seed, which a double
    // holds exactly, scaled to -1 up to but not including 1.
    auto lattice = [seed](int64_t n) {
        return static_cast<double>(mixSeed(seed, static_cast<uint64_t>(n)) >> 11) * (2.0 / 9007199254740992.0) - 1.0;
    };
    const double a = lattice(i), b = lattice(i + 1);
    // Smoothstep has zero slope at both ends, so neighbouring cells join without a kink; f = 0.25
    // gives t = 0.15625.
    const double t = f * f * (3.0 - 2.0 * f);
    return a + (b - a) * t;
}

// ---------------------------------------------------------------- reverb

Reverb::Reverb(int rate, double rt60, double dampingHz, double preDelaySeconds, double size)
{
    static const double lengthsMs[8] = {43.7, 51.3, 59.9, 67.7, 73.1, 79.9, 87.1, 97.3};
    for (double ms : lengthsMs) {
        Line line;
        // At 44100 Hz and size 1 the first line holds 1927 samples. size must leave each line at
        // least one sample, since process() wraps by the length.
        const auto n = static_cast<size_t>(ms * size * rate / 1000.0);
        line.buf.assign(n, 0.0);
        // Each trip loses the share of 60 dB that its own length takes of rt60, so short and long
        // lines die away together. A 43.7 ms line with rt60 = 2 s gets about 0.86.
        line.gain = std::pow(10.0, -3.0 * (static_cast<double>(n) / rate) / rt60);
        line.damp.set(dampingHz, rate);
        lines_.push_back(std::move(line));
    }
    auto allpass = [rate](double ms, double g) {
        Allpass a;
        a.buf.assign(static_cast<size_t>(ms * rate / 1000.0) + 1, 0.0);
        a.g = g;
        return a;
    };
    // The two sides use different delays, so even a mono input comes out decorrelated between left
    // and right.
    diffL_ = {allpass(4.77, 0.7), allpass(3.59, 0.7), allpass(12.7, 0.62), allpass(9.31, 0.62), allpass(23.3, 0.55),
              allpass(31.7, 0.5)};
    diffR_ = {allpass(5.21, 0.7), allpass(3.87, 0.7), allpass(11.3, 0.62), allpass(8.73, 0.62), allpass(21.1, 0.55),
              allpass(34.3, 0.5)};
    const size_t pre = std::max<size_t>(1, static_cast<size_t>(preDelaySeconds * rate));
    pre_.assign(pre, 0.0);
    preR_.assign(pre, 0.0);
}

void Reverb::process(double inL, double inR, double &outL, double &outR)
{
    // Read before write at the same index: the value coming out is exactly pre_.size() frames old.
    // One position serves both sides, whose buffers are equally long.
    double dl = pre_[prePos_], dr = preR_[prePos_];
    pre_[prePos_] = inL;
    preR_[prePos_] = inR;
    prePos_ = (prePos_ + 1) % pre_.size();
    for (auto &a : diffL_)
        dl = a.tick(dl);
    for (auto &a : diffR_)
        dr = a.tick(dr);

    // All eight outputs must be read before any line is written, because each line's feedback
    // depends on the sum of them all.
    double o[8];
    double sum = 0.0;
    for (int i = 0; i < 8; ++i) {
        Line &line = lines_[i];
        o[i] = line.damp.lp(line.buf[line.pos]);
        sum += o[i];
    }
    // Subtracting a quarter of the sum from each output is a Householder reflection, which spreads
    // energy between the lines without changing its total; the decay comes from gain and damping
    // alone. A lone 1 returns as 0.75 to its own line and -0.25 to the other seven: 0.5625 + 7 *
    // 0.0625 = 1.
    const double s = sum * (2.0 / 8.0);
    static const double sign[8] = {1, 1, -1, 1, 1, -1, 1, -1};
    for (int i = 0; i < 8; ++i) {
        Line &line = lines_[i];
        const double in = (i % 2 == 0 ? dl : dr) * sign[i];
        line.buf[line.pos] = in + line.gain * (o[i] - s);
        line.pos = (line.pos + 1) % line.buf.size();
    }
    // the diffused input itself fills the gap before the first trip round the lines
    outL = 0.5 * (o[0] + o[2] - o[4] + o[6]) + 0.3 * dl;
    outR = 0.5 * (o[1] - o[3] + o[5] + o[7]) + 0.3 * dr;
}

// The result is as long as the send, so a tail still ringing at the end is cut off; the send needs
// trailing silence if the decay is to be heard.
Stereo reverberate(const Stereo &send, double rt60, double dampingHz, double preDelay, double size)
{
    Reverb rv(send.rate, rt60, dampingHz, preDelay, size);
    Stereo out(send.rate, send.frames());
    for (size_t i = 0; i < send.frames(); ++i) {
        double l, r;
        rv.process(send.l[i], send.r[i], l, r);
        out.l[i] = static_cast<float>(l);
        out.r[i] = static_cast<float>(r);
    }
    return out;
}

// ---------------------------------------------------------------- loudness

namespace {

// K-weighting: a high shelf (+4 dB above ~1.7 kHz) then a high-pass at ~38 Hz.
void kWeighting(int rate, Biquad &shelf, Biquad &hp)
{
    {
        const double gDb = 3.999843853973347, q = 0.7071752369554196, fc = 1681.974450955533;
        // A is the square root of the shelf's linear gain, hence 40 and not 20; the response
        // reaches A * A, about 1.585, at the top. Working from frequency and Q fits the filter to
        // any sample rate.
        const double A = std::pow(10.0, gDb / 40.0);
        const double w0 = kTwoPi * fc / rate;
        const double alpha = std::sin(w0) / (2.0 * q);
        const double c = std::cos(w0), sa = 2.0 * std::sqrt(A) * alpha;
        const double a0 = (A + 1) - (A - 1) * c + sa;
        shelf.b0 = A * ((A + 1) + (A - 1) * c + sa) / a0;
        shelf.b1 = -2 * A * ((A - 1) + (A + 1) * c) / a0;
        shelf.b2 = A * ((A + 1) + (A - 1) * c - sa) / a0;
        shelf.a1 = 2 * ((A - 1) - (A + 1) * c) / a0;
        shelf.a2 = ((A + 1) - (A - 1) * c - sa) / a0;
    }
    {
        const double q = 0.5003270373238773, fc = 38.13547087602444;
        const double w0 = kTwoPi * fc / rate;
        const double alpha = std::sin(w0) / (2.0 * q);
        const double c = std::cos(w0);
        const double a0 = 1 + alpha;
        hp.b0 = (1 + c) / 2 / a0;
        hp.b1 = -(1 + c) / a0;
        hp.b2 = (1 + c) / 2 / a0;
        hp.a1 = -2 * c / a0;
        hp.a2 = (1 - alpha) / a0;
    }
}

} // namespace

double integratedLoudness(const Stereo &s)
{
    Biquad shL, hpL, shR, hpR;
    kWeighting(s.rate, shL, hpL);
    kWeighting(s.rate, shR, hpR);
    const size_t n = s.frames();
    std::vector<double> sq(n);
    for (size_t i = 0; i < n; ++i) {
        const double l = hpL.tick(shL.tick(s.l[i]));
        const double r = hpR.tick(shR.tick(s.r[i]));
        sq[i] = l * l + r * r;
    }
    // Blocks of 400 ms start every 100 ms, 17640 and 4410 frames at 44100 Hz. Input shorter than
    // one block returns the same -70 as silence.
    const size_t block = static_cast<size_t>(0.4 * s.rate), step = static_cast<size_t>(0.1 * s.rate);
    if (n < block)
        return -70.0;
    // Running totals give each overlapping block's energy by one subtraction instead of a fresh
    // sum.
    std::vector<double> prefix(n + 1, 0.0);
    for (size_t i = 0; i < n; ++i)
        prefix[i + 1] = prefix[i] + sq[i];
    std::vector<double> z;
    for (size_t start = 0; start + block <= n; start += step)
        z.push_back((prefix[start + block] - prefix[start]) / static_cast<double>(block));
    auto lufs = [](double power) { return -0.691 + 10.0 * std::log10(std::max(power, 1e-20)); };
    double sum = 0.0;
    size_t count = 0;
    for (double v : z)
        if (lufs(v) > -70.0) {
            sum += v;
            ++count;
        }
    if (count == 0)
        return -70.0;
    // The second gate lies 10 dB below the mean power of the blocks that passed the first. The
    // loudest block is at least that mean, so the pass below keeps at least one block and count is
    // not zero at the division.
    const double relGate = lufs(sum / static_cast<double>(count)) - 10.0;
    sum = 0.0;
    count = 0;
    for (double v : z)
        if (lufs(v) > -70.0 && lufs(v) > relGate) {
            sum += v;
            ++count;
        }
    return lufs(sum / static_cast<double>(count));
}

double samplePeak(const Stereo &s)
{
    double p = 0.0;
    for (size_t i = 0; i < s.frames(); ++i)
        p = std::max({p, std::fabs(static_cast<double>(s.l[i])), std::fabs(static_cast<double>(s.r[i]))});
    return p;
}

void limitPeaks(Stereo &s, double ceiling, double releaseSeconds)
{
    const size_t n = s.frames();
    const size_t look = std::max<size_t>(2, static_cast<size_t>(0.004 * s.rate));
    std::vector<double> need(n);
    for (size_t i = 0; i < n; ++i) {
        const double p = std::max(std::fabs(static_cast<double>(s.l[i])), std::fabs(static_cast<double>(s.r[i])));
        // The gain this frame needs by itself: a peak of 1.0 under a ceiling of 0.5 asks for 0.5,
        // and quieter frames ask for 1.
        need[i] = p > ceiling ? ceiling / p : 1.0;
    }
    // Forward-looking minimum, then a moving average of the same length: the
    // gain ramps down smoothly and is low enough at every peak.
    std::vector<double> mn(n);
    std::deque<size_t> window; // indices with increasing need, front is the minimum
    // Walks backwards so that the window holds frames k to k + look - 1. Entries no smaller than
    // the new one can't be the minimum again and are dropped; the front leaves once it is out of
    // reach.
    for (size_t k = n; k-- > 0;) {
        while (!window.empty() && need[window.back()] >= need[k])
            window.pop_back();
        window.push_back(k);
        while (window.front() >= k + look)
            window.pop_front();
        mn[k] = need[window.front()];
    }
    const double rel = 1.0 - std::exp(-1.0 / (releaseSeconds * s.rate));
    double acc = 0.0, g = 1.0;
    for (size_t i = 0; i < n; ++i) {
        acc += mn[i];
        if (i >= look)
            acc -= mn[i - look];
        // Each of the look minima averaged at frame i already covers frame i, so their mean can't
        // exceed what i needs, rounding aside. Until that many exist, the minimum is used
        // directly.
        const double avg = i + 1 >= look ? acc / static_cast<double>(look) : std::min(1.0, mn[i]);
        // The gain drops at once with avg but climbs back towards 1 exponentially, with
        // releaseSeconds as its time constant.
        g = std::min(avg, g + (1.0 - g) * rel);
        s.l[i] = static_cast<float>(s.l[i] * g);
        s.r[i] = static_cast<float>(s.r[i] * g);
    }
}

void normalise(Stereo &s, double targetLufs, double ceilingDb)
{
    const double ceiling = dbToGain(ceilingDb);
    // Limiting takes loudness away, so the result is measured again and the scaling repeated, four
    // passes at most. Each pass ends with the limiter, so the ceiling holds even when the target
    // is not reached.
    for (int pass = 0; pass < 4; ++pass) {
        const double loud = integratedLoudness(s);
        const double gain = dbToGain(targetLufs - loud);
        for (size_t i = 0; i < s.frames(); ++i) {
            s.l[i] = static_cast<float>(s.l[i] * gain);
            s.r[i] = static_cast<float>(s.r[i] * gain);
        }
        limitPeaks(s, ceiling);
        if (std::fabs(integratedLoudness(s) - targetLufs) < 0.1)
            break;
    }
}

void applyFades(Stereo &s, double fadeIn, double fadeOut)
{
    const size_t n = s.frames();
    const auto in = static_cast<size_t>(fadeIn * s.rate), out = static_cast<size_t>(fadeOut * s.rate);
    for (size_t i = 0; i < n; ++i) {
        double g = 1.0;
        if (in > 0 && i < in)
            g *= smoothRamp(static_cast<double>(i) / static_cast<double>(in));
        // The first frame of a fade-in is silent, while the last frame of a fade-out still has the
        // small gain of 1/out along the ramp. Adding out to i avoids unsigned underflow when the
        // fade is longer than the buffer; overlapping fades multiply.
        if (out > 0 && i + out > n)
            g *= smoothRamp(static_cast<double>(n - i) / static_cast<double>(out));
        s.l[i] = static_cast<float>(s.l[i] * g);
        s.r[i] = static_cast<float>(s.r[i] * g);
    }
}

void highpass(Stereo &s, double cutoff)
{
    Svf fl, fr;
    fl.set(cutoff, 0.707, s.rate);
    fr.set(cutoff, 0.707, s.rate);
    for (size_t i = 0; i < s.frames(); ++i) {
        s.l[i] = static_cast<float>(fl.tick(s.l[i]).hp);
        s.r[i] = static_cast<float>(fr.tick(s.r[i]).hp);
    }
}

bool writeWav16(const std::string &path, const Stereo &s, uint64_t ditherSeed)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const uint32_t frames = static_cast<uint32_t>(s.frames());
    // Four bytes per stereo frame. The format's sizes are 32-bit, so the frame count must stay
    // below 2^30 or so, over six hours at 44100 Hz.
    const uint32_t dataBytes = frames * 4;
    // Bytes are written low first by hand, so the file is little-endian whatever the host's byte
    // order.
    auto u32 = [f](uint32_t v) {
        unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [f](uint16_t v) {
        unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        std::fwrite(b, 1, 2, f);
    };
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own 8 bytes: the 44-byte header counts as 36, plus the samples.
    u32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1); // PCM
    u16(2);
    u32(static_cast<uint32_t>(s.rate));
    u32(static_cast<uint32_t>(s.rate) * 4);
    u16(4);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(dataBytes);
    Rng rng(ditherSeed);
    std::vector<unsigned char> out(static_cast<size_t>(dataBytes));
    for (uint32_t i = 0; i < frames; ++i) {
        for (int c = 0; c < 2; ++c) {
            // The difference of two uniform values is triangular dither of up to one step either
            // way, which frees the rounding error from the signal. It can push a full-scale sample
            // past 32767, hence the clamp before narrowing.
            const double x = (c == 0 ? s.l[i] : s.r[i]) * 32767.0 + (rng.uniform() - rng.uniform());
            const auto v = static_cast<int16_t>(std::clamp(std::lround(x), -32768L, 32767L));
            const auto u = static_cast<uint16_t>(v);
            out[i * 4 + c * 2] = static_cast<unsigned char>(u);
            out[i * 4 + c * 2 + 1] = static_cast<unsigned char>(u >> 8);
        }
    }
    std::fwrite(out.data(), 1, out.size(), f);
    return std::fclose(f) == 0;
}

} // namespace media
