// What every dialogue screen shares: the portrait, the footer picture (copied
// from the nun's screen, which holds the one stored copy), the NPC line in its
// bordered panel, the player's options and the trade spot.
#pragma once
#include "kit/controls.h"
#include "kit/form.h"

#include <cstdint>

class DialogueScreen : public kit::Form {
    Q_OBJECT
public:
    using kit::Form::Form;

    kit::Image *Image1;        // portrait
    kit::Image *Image2;        // footer picture
    kit::Label *Label1, *Label2, *Label4;  // the player's options
    kit::SpeedButton *SpeedButton1;        // trade spot on the footer's upper button
    kit::XPPanel *XPPanel1;
    kit::Label *Label3;        // the NPC line

public slots:
    // Each showing takes a fresh copy of the footer picture.
    void FormShow();

protected:
    void bindControls() override;
};

// The closing option's stage step: one on, and past the limit back to `value`.
void CapStage(int32_t &stage, int32_t limit, int32_t value);

// A line that addresses the player: lead-in, the name typed on the title
// screen (read now), tail.
QString WithPlayerName(const QString &leadIn, const QString &tail);
