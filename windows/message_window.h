// The small shared text window: examine lines and short status lines collect
// in its list until the player presses its OK.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"

class Tmess : public kit::Form {
    Q_OBJECT
public:
    Tmess() : kit::Form(QStringLiteral("mess")) {}
    kit::Image *Image1;
    kit::SpeedButton *SpeedButton1;
    kit::ListBox *meme;

public slots:
    void SpeedButton1Click();

protected:
    void bindControls() override
    {
        bind(Image1, "Image1");
        bind(SpeedButton1, "SpeedButton1");
        bind(meme, "meme");
    }
};
extern Tmess *mess;
