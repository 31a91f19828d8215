// When things happen in the intro clip. The picture and the sound track both
// read these, so the boom lands on the flash and the footsteps on the feet.
//
// Shot one: night, a car burns in the desert; the man comes to beside it, gets
// up, a bang, he runs, the car blows up and the blast throws him down.
// Shot two, hours later: lights flicker on the horizon and he limps towards them.
#pragma once

#include <cmath>

namespace media::intro {

// The scene is drawn in a 480x360 space and scaled to the clip's 640x480
// frames, which fill the intro screen.
constexpr int kWidth = 480;
constexpr int kHeight = 360;
constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;
constexpr int kFps = 20;
constexpr double kDuration = 12.5;
constexpr int kFrames = static_cast<int>(kDuration * kFps);

constexpr double kFadeIn = 0.7;       // from black at the start
constexpr double kGetUp = 1.3;        // lying still until here
constexpr double kStand = 2.3;        // on his feet, holding his head
constexpr double kBang = 2.75;        // the suspicious bang from the car
constexpr double kRun = 3.0;          // he dashes away
constexpr double kBlast = 4.45;       // the car explodes
constexpr double kLand = 5.0;         // thrown down by the blast wave
constexpr double kShotOneOut = 7.5;   // shot one starts fading to black
constexpr double kCut = 8.3;          // shot two starts (from black)
constexpr double kShotTwoIn = 0.8;    // its fade-in length
constexpr double kEndFade = 11.7;     // the clip fades out from here to the end

// The limping walk of shot two. One cycle is two steps; the good (left) foot
// lands at phase 0, the twisted right foot at kHurtStep, so it bears the
// weight for a shorter time.
constexpr double kGaitPeriod = 1.2;
constexpr double kHurtStep = 0.58;
constexpr double kGaitStart = kCut - 3.0 * kGaitPeriod; // he was already walking

inline double gaitPhase(double t) { return (t - kGaitStart) / kGaitPeriod; }

// Time of the n-th footfall; even n: left foot, odd n: right foot.
inline double footfall(int n)
{
    const int cycle = n / 2;
    return kGaitStart + (cycle + (n % 2 ? kHurtStep : 0.0)) * kGaitPeriod;
}

} // namespace media::intro
