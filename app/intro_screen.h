// The intro screen: the intro clip on a single Play button, and the way into
// the game proper.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/media_player.h"

class Tvideo : public kit::Form {
    Q_OBJECT
public:
    Tvideo() : kit::Form(QStringLiteral("video")) {}
    kit::SpeedButton *SpeedButton1;  // "Let's go to PLAY!"
    kit::MediaPlayer *MediaPlayer1;

public slots:
    void FormShow();
    void MediaPlayer1Click();
    void SpeedButton1Click();

protected:
    void bindControls() override
    {
        bind(SpeedButton1, "SpeedButton1");
        bind(MediaPlayer1, "MediaPlayer1");
    }
};
extern Tvideo *video;
