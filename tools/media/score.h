// A small text notation for the game's music. One file holds one track:
//
//   title   Пыльная дорога          # shown in the MP3 tag
//   output  Дорога.mp3              # file name in the music folder (.mp3 or .wav)
//   tempo   84                      # beats per minute
//   meter   4                       # beats per bar, checked at every '|'
//   fadein 2   fadeout 6   tail 4   # seconds
//   reverb  2.8                     # hall decay time, seconds
//   loudness -16                    # integrated loudness target, LUFS
//
//   voice melody lead gain=-10 pan=0.1 send=0.35
//     r:4 | A4:1 Bb4:0.5 A4 G4:2 | [D3 F#3 A3]:8@0.6 | (D3:0.5 A3 D4 A3)x2 |
//   end
//
// A note is NAME[:beats][@velocity]; the length and velocity carry over to
// the next note when left out. 'r' is a rest, [..] a chord, (..)xN repeats.
// Drum voices take step strings instead: "Dt.tD.t." where every character is
// one step (voice parameter step=, in beats) and D/T/K/S are doum, tek, ka and
// shaker, lower case for a softer hit, '.' for silence.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace media {

struct NoteEvent {
    double start = 0.0; // beats
    double length = 0.0; // beats
    std::vector<double> pitches; // MIDI note numbers; empty for drum hits
    double velocity = 0.8;
    char drum = 0;
};

struct VoiceDef {
    std::string name;
    std::string instrument;
    std::map<std::string, double> params;
    std::vector<NoteEvent> notes;
    double param(const std::string &key, double fallback) const
    {
        auto it = params.find(key);
        return it == params.end() ? fallback : it->second;
    }
};

struct Score {
    std::string title;
    std::string output;
    double tempo = 80.0;
    double meter = 4.0;
    double fadeIn = 2.0;
    double fadeOut = 5.0;
    double tail = 4.0;
    double lead = 0.25; // silence before the first note, seconds
    double reverbTime = 2.8;
    double loudness = -16.0;
    double ceiling = -1.5; // dBFS
    std::vector<VoiceDef> voices;
    double beatSeconds() const { return 60.0 / tempo; }
};

// Parses a score; on failure returns false and puts "line N: reason" in error.
bool parseScore(const std::string &text, Score &score, std::string &error);

} // namespace media
