// What every dialogue screen shares: the portrait, the footer picture (copied
// from the nun's screen, which holds the one stored copy), the NPC line in its
// bordered panel, the player's options and the trade spot.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"
#include "layouts/dialogue.h"

#include <cstdint>

class DialogueScreen : public kit::Form, public layouts::dialogue {
    Q_OBJECT
public:
    explicit DialogueScreen(const QString &instanceName) : kit::Form(instanceName), layouts::dialogue(this) {}

    // The controls are members made from the layout (layouts/dialogue.h):
    //   Image1                  portrait
    //   Image2                  footer picture
    //   Label1, Label2, Label4  the player's options
    //   SpeedButton1            trade spot on the footer's upper button
    //   XPPanel1                the bordered panel behind the NPC line
    //   Label3                  the NPC line

public slots:
    // Each showing takes a fresh copy of the footer picture.
    void FormShow();
};

// The closing option's stage step: one on, and past the limit back to `value`.
void CapStage(int32_t &stage, int32_t limit, int32_t value);

// A line that addresses the player: lead-in, the name typed on the title
// screen (read now), tail.
QString WithPlayerName(const QString &leadIn, const QString &tail);
