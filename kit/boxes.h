// The modal boxes: the notice (a story, a description, a one-off event) and the
// error box. Both block the calling handler until OK while timers keep ticking.
#pragma once
#include <QString>

namespace kit {

class Boxes {
public:
    virtual ~Boxes() = default;
    virtual void notice(const QString &text) = 0;
    virtual void error(const QString &text) = 0;
};

// Real dialogs with their own nested event loop, above the stay-on-top screens.
class DialogBoxes : public Boxes {
public:
    void notice(const QString &text) override;
    void error(const QString &text) override;
};

}  // namespace kit
