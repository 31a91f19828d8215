// The intro screen: the intro clip on a single Play button, and the way into
// the game proper.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/video.h"
#include "kit/media_player.h"

class Tvideo : public kit::Form, public layouts::video {
    Q_OBJECT
public:
    Tvideo() : kit::Form(QStringLiteral("video")), layouts::video(this) {}
    // The controls are members made from the layout (layouts/video.h):
    //   SpeedButton1  "Let's go to PLAY!"

public slots:
    void FormShow();
    void MediaPlayer1Click();
    void SpeedButton1Click();
};
extern Tvideo *video;
