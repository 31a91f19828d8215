// What the kit holds for one run of the game, in one object: the seams, the
// title, the boxes, the screens and their stacking, the hover hint, keyboard
// play and the game's font. Application::reset() takes the program back to
// before its start by putting a fresh one in its place. Only the kit's own
// files see it.
#pragma once
#include "kit/application.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

namespace kit {

class Boxes;
class Clock;
class Control;
class Form;
class Media;
class ShellCopy;

struct KitState {
    // The program (application.cpp).
    QString title;
    QPointer<QWidget> taskbarEntry;
    QString fontsFolder;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Boxes> boxes;
    std::unique_ptr<ShellCopy> shell;
    std::unique_ptr<Media> media;
    QList<BoxRecord> open;  // the boxes open now, bottom to top
    QList<BoxRecord> history;
    QList<Form *> forms;
    QList<Form *> stack;
    bool ended = false;

    // The active screen, and the window system's stacking (form.cpp).
    struct Screens {
        Form *activeForm = nullptr;
        bool restackPending = false;
        int exposeWaits = 0;
    } screens;

    // The hover hint (hints.cpp).
    struct HoverHint {
        Control *owner = nullptr;  // the control the hint belongs to
        bool onDisplay = false;
        bool besideControl = false;  // brought by the keyboard: shown beside the control, not at the pointer
        QString shownText;
        int pendingShow = 0, pendingHide = 0;
    } hint;

    // Keyboard play (keyboard.cpp): the keys were used since the last mouse
    // press, so the front screen's focused stop wears the ring.
    struct Keyboard {
        bool inUse = false;
    } keyboard;

    // The game's font (fonts.cpp): the face name the layouts give it, its
    // file, and its family once installed; what familyFor found, per face name.
    struct GameFont {
        QString alias, file, family;
        QHash<QString, QString> familyOfFace;
    } gameFont;
};

KitState &kitState();

}  // namespace kit
