// Makes the media that ship beside the game from the sources in assets/media.
//   tarnvale_media music SCORE OUT.wav        one music track
//   tarnvale_media intro-frames DIR ASSETS FPS the intro's pictures, DIR/0000.png ...
//   tarnvale_media intro-sound OUT.wav ASSETS the intro's sound track
//   tarnvale_media intro-still SECONDS OUT.png ASSETS   one moment of the intro
#include "intro.h"
#include "music.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    const std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "music" && argc == 4)
        return media::renderScoreToWav(argv[2], argv[3]);
    if (cmd == "intro-frames" && argc == 5)
        return media::intro::renderFrames(argv[2], argv[3], std::atoi(argv[4]));
    if (cmd == "intro-sound" && argc == 4)
        return media::intro::renderSound(argv[2], argv[3]);
    if (cmd == "intro-still" && argc == 5)
        return media::intro::renderStill(std::atof(argv[2]), argv[3], argv[4]);
    std::fprintf(stderr,
                 "usage: %s music SCORE OUT.wav\n"
                 "       %s intro-frames DIR ASSETS FPS\n"
                 "       %s intro-sound OUT.wav ASSETS\n"
                 "       %s intro-still SECONDS OUT.png ASSETS\n",
                 argv[0], argv[0], argv[0], argv[0]);
    return 2;
}
