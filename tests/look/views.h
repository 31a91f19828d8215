// Every screen of the game in the states a player sees it in, each brought
// about the way play brings it about (handlers, game variables), from a
// fresh game.
#pragma once
#include "dialogues/dialogue_screen.h"
#include "kit/form.h"

#include <functional>
#include <vector>

namespace look {

struct View {
    const char *name;
    std::function<kit::Form *()> show;  // brings the state about; the screen to look at
};

const std::vector<View> &views();

// The names the title's field can hold when a dialogue reads it: the widest
// six letters typing allows, and the prompt of a field never touched.
const std::vector<QString> &playerNames();
void setPlayerName(const QString &name);

// Every conversation and how a player opens it.
struct Talk {
    const char *name;
    std::function<DialogueScreen *()> open;
};
const std::vector<Talk> &talks();

// The stages and flags a talk is opened in: each stage, before and after the
// story's turns (the loan, Vic exposed, the medkit, money, the journey).
void setTheStory(int stage, bool later);

}  // namespace look
