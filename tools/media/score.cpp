/*
 * Turns score text into a Score, one line at a time. Lines outside a voice are settings or open a
 * voice; lines inside one are split into tokens that pile up until "end", when a VoiceParser
 * unrolls the repeats and walks the flat list, adding timed notes to the voice. Position, length
 * and velocity carry over from token to token, so order matters. The first error stops the parse
 * with a message naming a line, and the Score may by then be partly filled.
 */
#include "score.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace media {

namespace {

struct Token {
    std::string text;
    int line = 0;
};

// Strips carriage returns as well, so text with Windows line ends parses the same. A blank string
// comes back empty.
std::string trim(const std::string &s)
{
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool parseNumber(const std::string &s, double &out)
{
    // strtod on an empty string stops at its terminator and would look like a success, so that
    // case is refused first. The end check below rejects trailing text such as "4x".
    if (s.empty())
        return false;
    char *end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0';
}

// "C4" = 60, "F#3", "Bb2".
bool parsePitch(const std::string &s, double &midi)
{
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7}; // A..G
    if (s.size() < 2 || s[0] < 'A' || s[0] > 'G')
        return false;
    int pc = base[s[0] - 'A'];
    size_t i = 1;
    if (s[i] == '#') {
        ++pc;
        ++i;
    } else if (s[i] == 'b') {
        --pc;
        ++i;
    }
    double octave;
    if (!parseNumber(s.substr(i), octave))
        return false;
    // The octave is raised by one because MIDI note 0 lies in octave -1. F#3 gives 12 * 4 + 6 =
    // 54, and Bb2 gives 12 * 3 + 10 = 46.
    midi = 12.0 * (octave + 1.0) + pc;
    return true;
}

// Writes one voice's notes into the VoiceDef it holds by reference, which must outlive it. Use one
// instance per voice, since position, length and velocity are running state.
class VoiceParser {
public:
    VoiceParser(VoiceDef &voice, double meter) : voice_(voice), meter_(meter), velocity_(voice.param("vel", 0.8)) {}

    bool run(const std::vector<Token> &tokens, std::string &error)
    {
        std::vector<Token> flat;
        size_t i = 0;
        // Repeats are unrolled before anything is timed, so a bar line inside a repeat is checked
        // on each pass.
        if (!expand(tokens, i, flat, false, error))
            return false;
        const bool drums = voice_.instrument == "drums";
        const double step = voice_.param("step", 0.5);
        for (size_t k = 0; k < flat.size(); ++k) {
            const Token &t = flat[k];
            if (t.text == "|") {
                // Rounding can leave the position a hair on either side of the boundary, so both
                // distances count: beat 7.9999999 in a meter of 4 has remainder 3.9999999 and
                // passes.
                const double r = std::fmod(pos_, meter_);
                if (std::min(r, meter_ - r) > 1e-6)
                    return fail(t, "bar line at beat " + std::to_string(pos_) + " is not on a bar boundary", error);
                continue;
            }
            if (t.text == "[") {
                NoteEvent ev;
                ++k;
                while (k < flat.size() && flat[k].text[0] != ']') {
                    double p;
                    if (!parsePitch(flat[k].text, p))
                        return fail(flat[k], "bad pitch in chord: " + flat[k].text, error);
                    ev.pitches.push_back(p);
                    ++k;
                }
                if (k == flat.size())
                    return fail(t, "chord without ']'", error);
                // k now stands on the "]" token, which carries the chord's suffix, as in "]:2". It
                // is applied before emit, and the loop's own ++k then steps past it.
                if (!suffix(flat[k], flat[k].text.substr(1), error))
                    return false;
                emit(ev);
                continue;
            }
            const bool rest = t.text == "r" || t.text.rfind("r:", 0) == 0;
            if (drums && !rest) {
                // Each letter is one step and "." or "-" a silent one, so "D.s." at the default
                // step of 0.5 takes 2 beats. Capitals play at the full velocity, small letters at
                // 0.55 of it: 0.8 becomes 0.44.
                for (char c : t.text) {
                    if (std::string("DdTtKkSs.-").find(c) == std::string::npos)
                        return fail(t, std::string("unknown drum step '") + c + "'", error);
                    if (c != '.' && c != '-') {
                        NoteEvent ev;
                        ev.start = pos_;
                        ev.length = step;
                        ev.drum = c;
                        ev.velocity = std::isupper(static_cast<unsigned char>(c)) ? velocity_ : velocity_ * 0.55;
                        voice_.notes.push_back(ev);
                    }
                    pos_ += step;
                }
                continue;
            }
            const auto colon = t.text.find_first_of(":@");
            const std::string name = t.text.substr(0, colon);
            // Applied before the rest check, so a rest's length also becomes the default for the
            // notes that follow: after "r:2" a plain "C4" lasts 2 beats.
            if (!suffix(t, colon == std::string::npos ? "" : t.text.substr(colon), error))
                return false;
            if (name == "r") {
                pos_ += length_;
                continue;
            }
            NoteEvent ev;
            double p;
            if (!parsePitch(name, p))
                return fail(t, "bad note: " + t.text, error);
            ev.pitches.push_back(p);
            emit(ev);
        }
        return true;
    }

private:
    // Copies tokens to out with repeats unrolled, calling itself for each "(". i is shared by
    // reference, so when an inner call returns the caller goes on after the closing token, which
    // is in[i - 1].
    bool expand(const std::vector<Token> &in, size_t &i, std::vector<Token> &out, bool nested, std::string &error)
    {
        while (i < in.size()) {
            const Token &t = in[i++];
            if (t.text == "(") {
                std::vector<Token> inner;
                if (!expand(in, i, inner, true, error))
                    return false;
                const Token &close = in[i - 1];
                double times = 1;
                if (close.text.size() > 2 && close.text[1] == 'x') {
                    if (!parseNumber(close.text.substr(2), times) || times < 1)
                        return fail(close, "bad repeat count: " + close.text, error);
                } else if (close.text != ")") {
                    return fail(close, "bad repeat: " + close.text, error);
                }
                // The count is cut to a whole number, so ")x2.5" plays twice; a bare ")" plays
                // once.
                for (int n = 0; n < static_cast<int>(times); ++n)
                    out.insert(out.end(), inner.begin(), inner.end());
                continue;
            }
            if (t.text[0] == ')') {
                if (!nested)
                    return fail(t, "')' without '('", error);
                return true;
            }
            out.push_back(t);
        }
        if (nested)
            return fail(in.back(), "'(' without ')'", error);
        return true;
    }

    bool suffix(const Token &t, const std::string &s, std::string &error)
    {
        size_t i = 0;
        while (i < s.size()) {
            const char kind = s[i++];
            size_t j = i;
            while (j < s.size() && s[j] != ':' && s[j] != '@')
                ++j;
            double v;
            if (!parseNumber(s.substr(i, j - i), v) || v < 0)
                return fail(t, "bad number in " + t.text, error);
            if (kind == ':')
                length_ = v;
            else if (kind == '@')
                velocity_ = v;
            else
                return fail(t, "unexpected '" + std::string(1, kind) + "' in " + t.text, error);
            i = j;
        }
        return true;
    }

    void emit(NoteEvent &ev)
    {
        ev.start = pos_;
        ev.length = length_;
        ev.velocity = velocity_;
        voice_.notes.push_back(ev);
        pos_ += length_;
    }

    static bool fail(const Token &t, const std::string &why, std::string &error)
    {
        error = "line " + std::to_string(t.line) + ": " + why;
        return false;
    }

    VoiceDef &voice_;
    double meter_;
    double velocity_;
    double pos_ = 0.0;
    double length_ = 1.0;
};

} // namespace

bool parseScore(const std::string &text, Score &score, std::string &error)
{
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    VoiceDef *voice = nullptr;
    std::vector<Token> body;
    auto failAt = [&](const std::string &why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // A comment starts with '#' at the start of a word; F#4 is a note.
        size_t hash = raw.find('#');
        // A hash glued to the character before it is skipped and the search goes on, so "F#3 #
        // low" is cut at the second hash.
        while (hash != std::string::npos && hash > 0 && raw[hash - 1] != ' ' && raw[hash - 1] != '\t')
            hash = raw.find('#', hash + 1);
        const std::string line = trim(hash == std::string::npos ? raw : raw.substr(0, hash));
        if (line.empty())
            continue;
        if (voice) {
            if (line == "end") {
                // The meter is taken as it stands at "end", so a meter line further down does not
                // affect this voice's bar checks.
                VoiceParser parser(*voice, score.meter);
                if (!parser.run(body, error))
                    return false;
                voice = nullptr;
                body.clear();
                continue;
            }
            std::string spaced;
            // Brackets and bar lines need not be surrounded by spaces in the score. Closing ones
            // get a space only in front, so ")x2" and "]:2" stay single tokens with their suffix.
            for (char c : line) {
                if (c == '(' || c == '[')
                    spaced += std::string(" ") + c + " ";
                else if (c == ')' || c == ']' || c == '|')
                    spaced += std::string(" ") + c;
                else
                    spaced += c;
            }
            std::istringstream words(spaced);
            std::string w;
            while (words >> w) {
                if (w.size() > 1 && w[0] == '|') { // "|" glued to what follows
                    body.push_back({"|", lineNo});
                    w = w.substr(1);
                }
                body.push_back({w, lineNo});
            }
            continue;
        }
        std::istringstream words(line);
        std::string key;
        words >> key;
        std::string rest;
        std::getline(words, rest);
        rest = trim(rest);
        if (key == "voice") {
            std::istringstream vw(rest);
            VoiceDef def;
            vw >> def.name >> def.instrument;
            if (def.instrument.empty())
                return failAt("voice needs a name and an instrument");
            std::string kv;
            while (vw >> kv) {
                const auto eq = kv.find('=');
                double v;
                if (eq == std::string::npos || !parseNumber(kv.substr(eq + 1), v))
                    return failAt("bad voice parameter: " + kv);
                def.params[kv.substr(0, eq)] = v;
            }
            score.voices.push_back(def);
            // This points into the vector and stays valid only because no voice is added until
            // "end" clears it.
            voice = &score.voices.back();
            continue;
        }
        if (key == "title") {
            score.title = rest;
            continue;
        }
        if (key == "output") {
            score.output = rest;
            continue;
        }
        double v;
        if (!parseNumber(rest, v))
            return failAt("expected a number after " + key);
        if (key == "tempo")
            score.tempo = v;
        else if (key == "meter")
            score.meter = v;
        else if (key == "fadein")
            score.fadeIn = v;
        else if (key == "fadeout")
            score.fadeOut = v;
        else if (key == "tail")
            score.tail = v;
        else if (key == "lead")
            score.lead = v;
        else if (key == "reverb")
            score.reverbTime = v;
        else if (key == "loudness")
            score.loudness = v;
        else if (key == "ceiling")
            score.ceiling = v;
        else
            return failAt("unknown setting " + key);
    }
    // The text ran out inside a voice, so its collected tokens were never turned into notes.
    if (voice)
        return failAt("voice " + voice->name + " has no 'end'");
    if (score.output.empty())
        return failAt("no output name");
    return true;
}

} // namespace media
