/*
 * Brings the game's global forms into named states and hands back the form to look at or talk to.
 * Both tables hold closures that do nothing until called; each then calls the forms' own handlers
 * and writes shared story variables, in the order that state needs. Nothing is undone afterwards,
 * so a second closure run in the same game would start from what the first left behind. The
 * player's name and the story variables have setters of their own, to be called before a talk is
 * opened.
 */
#include "views.h"

#include "app/intro_screen.h"
#include "app/title_screen.h"
#include "dialogues/bill_dialogue.h"
#include "dialogues/dick_dialogue.h"
#include "dialogues/dwarf_dialogue.h"
#include "dialogues/guard_dialogue.h"
#include "dialogues/james_dialogue.h"
#include "dialogues/nun_dialogue.h"
#include "dialogues/punk_girl_dialogue.h"
#include "dialogues/sage_dialogue.h"
#include "dialogues/scared_man_dialogue.h"
#include "dialogues/tanya_dialogue.h"
#include "dialogues/vic_dialogue.h"
#include "locations/agency_office.h"
#include "locations/agency_yard.h"
#include "locations/bar_back_room.h"
#include "locations/bar_hall.h"
#include "locations/bar_storeroom.h"
#include "locations/civil_shop.h"
#include "locations/civil_square.h"
#include "locations/desert_map.h"
#include "locations/explosion.h"
#include "locations/restaurant_entrance.h"
#include "locations/restaurant_hall.h"
#include "locations/sages_hall.h"
#include "state/game_state.h"
#include "windows/inventory.h"
#include "windows/message_window.h"
#include "windows/music_window.h"

namespace look {

namespace {

// Lets a table entry show a form and return it in one expression. The global form pointer is read
// when the entry runs, not when the table is built.
kit::Form *shown(kit::Form *form)
{
    form->Show();
    return form;
}

// The bomb ticking in the back room, as after the flight from Vic.
kit::Form *bombTicking()
{
    VicExposed = 1;
    BombCountdown = 10000;
    barhb->Show();
    // The handler is called directly, after the flag and the countdown are set, so the ticking
    // state does not wait for a real timer event.
    barhb->Timer1Timer();
    return barhb;
}

// Every place on the map found, and the "!" shown.
kit::Form *mapOfEverything()
{
    // Bill is opened twice on purpose: here for the agency, and again below once VicExposed is
    // set, because his map line belongs to that later talk.
    barh->Image2Click();
    Form12->Label1Click();  // Bill's work: the agency
    ageni->Image3Click();
    Form21->Label4Click();  // James: Civil
    VicExposed = 1;
    barh->Image2Click();    // Bill's map line: the "!"
    // Shown last, when all the talks that add to the map are over.
    return shown(pust);
}

}  // namespace

// Tests pick an entry by its index and use its name both as the test's suffix and as the picture's
// file name: index 0 gives "title" and title.png. Names must therefore be unique and keep to ASCII
// letters, digits and underscores, as GoogleTest demands. The table is built on the first call and
// lives until the program ends, so references to its entries stay valid.
const std::vector<View> &views()
{
    static const std::vector<View> all = {
        {"title", [] { return Form1; }},
        {"title_loading", [] { Form1->XPButton1Click(); Form1->Timer1Timer(); return Form1; }},
        {"intro", [] { return shown(video); }},
        {"hall", [] { return shown(Form2); }},
        {"hall_note", [] { Form2->Image4->SetVisible(true); return shown(Form2); }},
        {"entrance", [] { return shown(can); }},
        {"entrance_open", [] { can->SpeedButton3->SetEnabled(true); return shown(can); }},
        {"map", [] { return shown(pust); }},
        {"map_everything", [] { return mapOfEverything(); }},
        {"bar", [] { return shown(barh); }},
        {"storeroom", [] { return shown(barh2); }},
        {"back_room", [] { return shown(barhb); }},
        {"back_room_bomb", [] { return bombTicking(); }},
        {"explosion", [] { return shown(boom); }},
        {"yard", [] { agen->SpeedButton2->SetVisible(true); return shown(agen); }},
        {"yard_escape", [] {
             agen->Show();
             agen->Image2Click();
             Form16->Label4Click();  // the goodbye starts the countdown
             // Two ticks run by hand, with no waiting; they must follow the goodbye, which starts
             // the countdown.
             agen->Timer1Timer();
             agen->Timer1Timer();
             return agen;
         }},
        {"office", [] { return shown(ageni); }},
        {"sages", [] { return shown(muin); }},
        {"square", [] { return shown(civil); }},
        {"shop", [] { return shown(dfin); }},
        {"inventory", [] { return shown(inv); }},
        {"messages", [] { mess->Show(); mess->meme->AddItem(QStringLiteral("Хороший стол, с белой скатертью!")); return mess; }},
        {"music", [] { return shown(music); }},
        {"dwarf", [] { Form2->Image2Click(); return Form3; }},
        {"dick", [] { Form2->Image3Click(); return Form4; }},
        {"tanya", [] { can->Image2Click(); return Form7; }},
        {"tanya_debt", [] {
             can->Image2Click();  // the first talk writes every option
             Form7->Label4Click();
             // The stage is written directly instead of being played through, and before the next
             // click, so that the second talk opens at stage 3.
             TanyaStage = 3;
             can->Image2Click();
             Form7->Label1Click();  // the loan greys option 1 for good
             Form7->Label4Click();
             // A third talk, so that the form returned shows the options as the loan left them.
             can->Image2Click();
             return Form7;
         }},
        {"nun", [] { can->Image3Click(); return Form8; }},
        {"lara", [] { ageni->Image2Click(); return Form8; }},
        {"bill", [] { barh->Image2Click(); return Form12; }},
        {"bill_trade", [] { HasMedkit = 1; barh->Image2Click(); Form12->Label2Click(); return Form12; }},
        {"vic", [] { barh->Image3Click(); return Form13; }},
        {"vic_back_room", [] { barhb->Show(); barhb->Image1MouseMove(); barhb->Image2Click(); return Form13; }},
        {"scared_man", [] { agen->Image2Click(); return Form16; }},
        {"guard", [] { agen->SpeedButton2Click(); return Form19; }},
        {"punk", [] { agen->Image3Click(); return Form25; }},
        {"james", [] { ageni->Image3Click(); return Form21; }},
        {"sage", [] { muin->Image4Click(); return Form27; }},
        {"librarian_books", [] { muin->Image5Click(); Form27->Label4Click(); return Form27; }},
    };
    return all;
}

// The prompt has 21 characters against six in the typed names, so a line with room for those may
// still be too short for it.
const std::vector<QString> &playerNames()
{
    static const std::vector<QString> names = {QStringLiteral("ЖЖЖЖЖЖ"), QStringLiteral("ШЩЖЮМЫ"),
                                               QStringLiteral("Введите сюда ваше имя")};
    return names;
}

void setPlayerName(const QString &name) { Form1->Edit1->SetText(name); }

// Some talks share a form: nun and lara use Form8, vic and vic_back_room Form13, sage and
// librarian Form27. Only the entry's name tells such a pair apart, not the pointer it returns.
const std::vector<Talk> &talks()
{
    static const std::vector<Talk> all = {
        {"dwarf", [] { Form2->Image2Click(); return static_cast<DialogueScreen *>(Form3); }},
        {"dick", [] { Form2->Image3Click(); return static_cast<DialogueScreen *>(Form4); }},
        {"tanya", [] { can->Image2Click(); return static_cast<DialogueScreen *>(Form7); }},
        {"nun", [] { can->Image3Click(); return static_cast<DialogueScreen *>(Form8); }},
        {"lara", [] { ageni->Image2Click(); return static_cast<DialogueScreen *>(Form8); }},
        {"bill", [] { barh->Image2Click(); return static_cast<DialogueScreen *>(Form12); }},
        {"vic", [] { barh->Image3Click(); return static_cast<DialogueScreen *>(Form13); }},
        {"vic_back_room", [] { barhb->Image2Click(); return static_cast<DialogueScreen *>(Form13); }},
        {"scared_man", [] { agen->Image2Click(); return static_cast<DialogueScreen *>(Form16); }},
        {"guard", [] { Form19->Show(); return static_cast<DialogueScreen *>(Form19); }},
        {"punk", [] { agen->Image3Click(); return static_cast<DialogueScreen *>(Form25); }},
        {"james", [] { ageni->Image3Click(); return static_cast<DialogueScreen *>(Form21); }},
        {"sage", [] { muin->Image4Click(); return static_cast<DialogueScreen *>(Form27); }},
        {"librarian", [] { muin->Image5Click(); return static_cast<DialogueScreen *>(Form27); }},
    };
    return all;
}

// Writes every one of its variables on each call, so nothing from an earlier call remains in them:
// (2, true) gives four stages of 2, all four flags set, Money 60 and JourneyStage 1, and a
// following (0, false) clears them all. The stage is stored as given, without a range check.
void setTheStory(int stage, bool later)
{
    DwarfStage = DickStage = TanyaStage = JamesStage = stage;
    LoanTaken = VicExposed = HasMedkit = BackRoomSeen = later;
    Money = later ? 60 : 0;
    JourneyStage = later ? 1 : 0;
}

}  // namespace look
