// The intro screen: the intro clip on a single Play button, and the way into
// the game proper.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/video.h"
#include "kit/media_player.h"

class Tvideo : public kit::Screen<layouts::video> {
    Q_OBJECT
public:
    // The controls are members made from the layout (layouts/video.h):
    //   MediaPlayer1  the Play button; the clip plays on the screen
    //   SpeedButton1  "Let's go to PLAY!"

public slots:
    void FormShow();
    void MediaPlayer1Click();
    void SpeedButton1Click();
};
