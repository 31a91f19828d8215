// The agency's dialogues: the scared man, the guard, the punk girl, James, the
// sage and the librarian, driven through their handlers on the whole game.
#include "app/title_screen.h"
#include "dialogue_strips.h"
#include "dialogues/guard_dialogue.h"
#include "dialogues/james_dialogue.h"
#include "dialogues/james_lines.h"
#include "dialogues/nun_dialogue.h"
#include "dialogues/pass_phrase.h"
#include "dialogues/punk_girl_dialogue.h"
#include "dialogues/punk_girl_lines.h"
#include "dialogues/sage_dialogue.h"
#include "dialogues/sage_lines.h"
#include "dialogues/scared_man_dialogue.h"
#include "dialogues/scared_man_lines.h"
#include "game_fixture.h"
#include "locations/agency_office.h"
#include "locations/agency_yard.h"
#include "locations/desert_map.h"
#include "locations/sages_hall.h"
#include "windows/inventory.h"

#include <QDir>
#include <QImage>
#include <QJsonObject>
#include <QWidget>

#include <vector>

namespace {

// The player's name in these tests. James's first option and the librarian's greeting are built
// from it, so their expected texts are put together from this constant.
const QString kVasya = QStringLiteral("Вася");

}  // namespace

// Builds the whole game and gives the player a name before any dialogue writes its opening. Most
// tests call the handlers directly, which works even when another screen covers the control;
// click() is used where the mouse's path matters too.
class AgencyDialoguesTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The dialogues take the name from the title screen's field when they write their
        // captions, so it has to be there before WriteOpening() or WriteLibrarianOpening() is
        // called.
        Form1->Edit1->SetText(kVasya);
    }
};

// ---- the scared man -------------------------------------------------------

TEST_F(AgencyDialoguesTest, ScaredManOpensWithTheKeyAndOnlyTheGoodbyeUntilVicIsExposed)
{
    agen->Show();
    agen->Image2Click();
    EXPECT_TRUE(Form16->Visible());
    // The flag is set by the click on the man, while the inventory's caption for the key comes
    // with the goodbye, as the countdown test below checks.
    EXPECT_EQ(HasKey2, 1) << "the key is his before anything is said";
    EXPECT_EQ(Form16->Label3->Caption(), ScaredManLines::FirstNpc);
    EXPECT_EQ(Form16->Label1->Caption(), QString());
    EXPECT_EQ(Form16->Label2->Caption(), QString());
    EXPECT_EQ(Form16->Label4->Caption(), ScaredManLines::ThanksGoodbye);

    VicExposed = 1;
    Form16->Label3->SetCaption(QStringLiteral("последний ответ"));
    agen->Image2Click();
    EXPECT_EQ(Form16->Label3->Caption(), ScaredManLines::SecondNpc);
    EXPECT_EQ(Form16->Label1->Caption(), ScaredManLines::AskForHelp);
    EXPECT_EQ(Form16->Label2->Caption(), ScaredManLines::RuinedMyLife);
    EXPECT_EQ(Form16->Label4->Caption(), ScaredManLines::ThanksGoodbye);

    // the opening follows VicExposed at the moment of the click
    VicExposed = 0;
    // The two options filled in for the second opening have to be emptied again, so the first
    // opening writes blanks and does not just leave them alone.
    agen->Image2Click();
    EXPECT_EQ(Form16->Label3->Caption(), ScaredManLines::FirstNpc);
    EXPECT_EQ(Form16->Label1->Caption(), QString());
}

TEST_F(AgencyDialoguesTest, ScaredManPlaysAStrangerAndHandsOverWiresAndTape)
{
    // Read by WriteOpening(), so it is set first. Here the form is opened without the yard, and
    // the key plays no part.
    VicExposed = 1;
    Form16->Show();
    Form16->WriteOpening();

    // A copy of the game's variables, compared after the answer to show that this option is words
    // alone, unlike the next one.
    const auto before = allVariables();
    Form16->Label1Click();
    EXPECT_EQ(Form16->Label3->Caption(), ScaredManLines::PlaysAStranger);
    EXPECT_TRUE(Form16->Label3->Caption().contains(QStringLiteral("\n\r[")));
    EXPECT_EQ(allVariables(), before);

    // The option can be chosen again, and the second time must give the same result: the flags are
    // set to 1, not counted up.
    for (int time = 0; time < 2; ++time) {  // again: the same captions and flags
        Form16->Label2Click();
        EXPECT_EQ(Form16->Label3->Caption(), ScaredManLines::TakeWiresAndTape);
        EXPECT_EQ(inv->SpeedButton8->Caption(), QStringLiteral("Провода"));
        EXPECT_EQ(inv->SpeedButton13->Caption(), QStringLiteral("Изолента"));
        EXPECT_EQ(HasWires, 1);
        EXPECT_EQ(HasTape, 1);
    }
    EXPECT_TRUE(Form16->Visible());

    // The exchange button writes its refusal over whatever the man said last.
    Form16->SpeedButton1Click();
    EXPECT_EQ(Form16->Label3->Caption(), QStringLiteral("Не время для обмена!"));
}

TEST_F(AgencyDialoguesTest, ScaredMansGoodbyeGivesTheKeyAndStartsTheEscapeCountdown)
{
    agen->Show();
    agen->Image2Click();
    Form16->Label4Click();
    EXPECT_FALSE(Form16->Visible());
    EXPECT_EQ(inv->SpeedButton5->Caption(), QStringLiteral("Ключ2"));
    EXPECT_TRUE(agen->ProgressBar1->Visible());
    EXPECT_TRUE(agen->Label1->Visible());
    EXPECT_TRUE(agen->Timer1->Enabled());

    // The layout's first interval is 50 ms: nothing happens up to 49, and the 50th millisecond
    // brings the first 15.
    clock->advance(49);
    EXPECT_EQ(EscapeProgress, 0);
    clock->advance(1);
    EXPECT_EQ(EscapeProgress, 15);
    // a second goodbye while it runs neither resets it nor changes its pace
    agen->Image2Click();
    Form16->Label4Click();
    // Exactly one tick fits into these 300 ms at the slow pace, taking 15 to 30. Had the second
    // goodbye restored the first interval of 50 ms, six ticks would have run and 15 + 6 * 15 = 105
    // would have ended the game.
    clock->advance(300);
    EXPECT_EQ(EscapeProgress, 30);
    EXPECT_EQ(agen->ProgressBar1->Position(), 30);
    // (lingering to the seventh tick ends the program: the yard's own tests
    // play that in a child process) — the player runs for it
    agen->SpeedButton1Click();
    // Long enough for the remaining ticks many times over, so the unchanged 30 shows that leaving
    // the yard stopped the timer.
    clock->advance(10000);
    EXPECT_EQ(EscapeProgress, 30);
    EXPECT_FALSE(kit::Application::ended());
}

TEST_F(AgencyDialoguesTest, ScaredMansGoodbyeOnceVicIsExposedGivesTheKeyWithoutACountdown)
{
    // The key is still handed over at this goodbye; what VicExposed takes away is the countdown
    // with its bar, label and timer.
    VicExposed = 1;
    agen->Show();
    agen->Image2Click();
    Form16->Label4Click();
    EXPECT_FALSE(Form16->Visible());
    EXPECT_EQ(inv->SpeedButton5->Caption(), QStringLiteral("Ключ2"));
    EXPECT_FALSE(agen->ProgressBar1->Visible());
    EXPECT_FALSE(agen->Label1->Visible());
    EXPECT_FALSE(agen->Timer1->Enabled());
    clock->advance(10000);
    EXPECT_EQ(EscapeProgress, 0);
    EXPECT_FALSE(kit::Application::ended());
}

// ---- the guard ------------------------------------------------------------

TEST_F(AgencyDialoguesTest, GuardOffersTheRightPhraseAmongTheFourLookAlikes)
{
    // These captions are read without any opening being written first: the guard's options stand
    // there as soon as the game is built.
    EXPECT_EQ(Form19->Label1->Caption(), PassPhrase::Decoy1);
    EXPECT_EQ(Form19->Label2->Caption(), PassPhrase::Decoy2);
    EXPECT_EQ(Form19->Label4->Caption(), PassPhrase::Right);
    EXPECT_EQ(Form19->Label6->Caption(), PassPhrase::Decoy3);
    EXPECT_EQ(Form19->Label7->Caption(), PassPhrase::Decoy4);
    EXPECT_EQ(Form19->Label8->Caption(), QStringLiteral("У меня есть пропуск — карточка агента!"));
    // the demand: one line of 81 characters
    EXPECT_EQ(Form19->Label3->Caption().size(), 81);
    EXPECT_FALSE(Form19->Label3->Caption().contains(u'\n'));
    EXPECT_TRUE(Form19->Label3->Caption().contains(QStringLiteral("пароль")));
    // the phrase the guard wants is the one the nun lets slip
    Form8->Label2Click();
    // The nun's line carries the phrase in quotation marks. Comparing it with the guard's caption,
    // quotes included, keeps the hint and the right answer from drifting apart.
    EXPECT_TRUE(Form8->Label3->Caption().contains(u'"' + Form19->Label4->Caption() + u'"'));
}

TEST_F(AgencyDialoguesTest, GuardAnswersEveryWrongPhraseWithABlowAndNothingElse)
{
    // Holds a pointer to a member instead of a label, so the table names the option and the label
    // itself is looked up on Form19 when it is clicked.
    struct Decoy {
        const char *name;
        kit::Label *TForm19::*label;
    };
    // Three of the four look-alikes. The fourth, Label7, is answered with a warning and no box,
    // and the next test covers it together with the card claim.
    const Decoy decoys[] = {{"first", &TForm19::Label1}, {"second", &TForm19::Label2}, {"third", &TForm19::Label6}};
    Health = 40;
    for (const Decoy &decoy : decoys) {
        Form19->Show();
        // Kept to show that the blow comes in a notice alone and the guard's own line stays as it
        // was.
        const QString demand = Form19->Label3->Caption();
        const auto before = allVariables();
        boxes->shown.clear();
        click(Form19->*decoy.label);
        // An ASSERT, because the lines below read shown[0], which must exist.
        ASSERT_EQ(boxes->shown.size(), 1) << decoy.name;
        EXPECT_TRUE(boxes->shown[0].startsWith(QStringLiteral("notice: Охранник не принял пароль"))) << decoy.name;
        EXPECT_TRUE(boxes->shown[0].contains(QStringLiteral("электродубинку"))) << decoy.name;
        EXPECT_EQ(allVariables(), before) << decoy.name;
        EXPECT_TRUE(Form19->Visible()) << decoy.name;
        EXPECT_FALSE(ageni->Visible()) << decoy.name;
        EXPECT_EQ(Form19->Label3->Caption(), demand) << decoy.name;
    }
}

TEST_F(AgencyDialoguesTest, GuardWarnsTheFourthLookAlikeAndTheCardClaimAlikeAndKnowsVicsCard)
{
    // The answer depends on HasCard and not on which of the two options was chosen, so the table
    // crosses both options with both values.
    struct Case {
        const char *what;
        kit::Label *TForm19::*label;
        int32_t hasCard;
        const char *answer;
    };
    const Case cases[] = {
        {"fourth look-alike", &TForm19::Label7, 0, "Не лги мне, еще одно лишнее слово и ты труп!!!"},
        {"card claim", &TForm19::Label8, 0, "Не лги мне, еще одно лишнее слово и ты труп!!!"},
        {"fourth look-alike with the card", &TForm19::Label7, 1, "Не надо ля-ля, это карточка Вика, бывшего агента!!!"},
        {"card claim with the card", &TForm19::Label8, 1, "Не надо ля-ля, это карточка Вика, бывшего агента!!!"},
    };
    for (const Case &c : cases) {
        Form19->Show();
        // Puts another line in place before each case. Neighbouring cases expect the same answer,
        // and without this the text left by the one before would pass for a new reply.
        Form19->SpeedButton1Click();
        EXPECT_EQ(Form19->Label3->Caption(), QStringLiteral("Не пудри мне мозги!"));
        // Set before the copy of the variables is taken, so the test's own change does not count
        // as one made by the guard.
        HasCard = c.hasCard;
        const auto before = allVariables();
        boxes->shown.clear();
        click(Form19->*c.label);
        EXPECT_EQ(Form19->Label3->Caption(), QString::fromUtf8(c.answer)) << c.what;
        EXPECT_TRUE(boxes->shown.isEmpty()) << c.what << ": no blow";
        EXPECT_EQ(allVariables(), before) << c.what;
        EXPECT_TRUE(Form19->Visible()) << c.what;
    }
}

TEST_F(AgencyDialoguesTest, TheRightPhraseOpensTheOfficeAndTheGuardKeepsHisLastAnswer)
{
    agen->Show();
    agen->SpeedButton2Click();
    ASSERT_TRUE(Form19->Visible());
    // Leaves the warning in the guard's line, to be looked for after the office has been visited.
    Form19->Label7Click();
    click(Form19->Label4);
    EXPECT_TRUE(ageni->Visible());
    EXPECT_FALSE(Form19->Visible());
    EXPECT_FALSE(agen->Visible());
    // without James's word the guard stops the player again, as he was left
    ageni->Hide();
    agen->Show();
    // JourneyStage has not become 2, so the yard's door leads to the guard again. Showing him does
    // not rewrite his line, and the warning from before is still there.
    agen->SpeedButton2Click();
    EXPECT_TRUE(Form19->Visible());
    EXPECT_EQ(Form19->Label3->Caption(), QStringLiteral("Не лги мне, еще одно лишнее слово и ты труп!!!"));
    EXPECT_EQ(Form19->Label4->Caption(), PassPhrase::Right);
}

// ---- the punk girl --------------------------------------------------------

TEST_F(AgencyDialoguesTest, PunkGirlSingsHerAnswersChangesNothingAndStartsAfreshEachTime)
{
    agen->Show();
    agen->Image3Click();
    EXPECT_TRUE(Form25->Visible());
    EXPECT_EQ(Form25->Label3->Caption(), PunkGirlLines::Npc);
    EXPECT_EQ(Form25->Label1->Caption(), PunkGirlLines::AskWhatNonsense);
    EXPECT_EQ(Form25->Label2->Caption(), PunkGirlLines::AskHowToGetIn);
    EXPECT_EQ(Form25->Label4->Caption(), PunkGirlLines::AskWhoSheIs);
    EXPECT_EQ(Form25->Label5->Caption(), PunkGirlLines::Goodbye);

    const auto before = allVariables();
    // Each option is paired with its answer. The answers go only into Label3, so the options stay
    // up and can be clicked one after another.
    const std::pair<kit::Label *, QString> answers[] = {
        {Form25->Label1, PunkGirlLines::CantBearThePain},
        {Form25->Label2, PunkGirlLines::Ditty},
        {Form25->Label4, PunkGirlLines::MistressOfThisWorld},
    };
    for (const auto &[option, answer] : answers) {
        click(option);
        EXPECT_EQ(Form25->Label3->Caption(), answer);
    }
    EXPECT_EQ(Form25->Label3->Caption().count(QStringLiteral("\n\r")), 1);
    // Her exchange button has no line of its own, unlike those of the scared man, the guard and
    // James; the last answer stays.
    click(Form25->SpeedButton1);  // no trade with her
    EXPECT_EQ(Form25->Label3->Caption(), PunkGirlLines::MistressOfThisWorld);
    click(Form25->Label5);
    EXPECT_FALSE(Form25->Visible());
    EXPECT_EQ(allVariables(), before);

    // The click in the yard writes the opening again, which is why the last answer is gone, in
    // contrast to the guard.
    agen->Image3Click();
    EXPECT_EQ(Form25->Label3->Caption(), PunkGirlLines::Npc);
}

// ---- James ----------------------------------------------------------------

TEST_F(AgencyDialoguesTest, JamesOpensByStageAndFromTheThirdTalkShowsWhatHeShowedLast)
{
    ageni->Show();
    Form21->Show();
    Form21->WriteOpening();
    EXPECT_EQ(Form21->Label3->Caption(), JamesLines::Stage0Npc);
    EXPECT_EQ(Form21->Label1->Caption(), QStringLiteral("Я ") + kVasya + JamesLines::Stage0AgreeTail);
    EXPECT_EQ(Form21->Label2->Caption(), JamesLines::Stage0AskHow);
    EXPECT_EQ(Form21->Label4->Caption(), JamesLines::Stage0MyFriends);
    EXPECT_EQ(Form21->Label5->Caption(), JamesLines::Goodbye);

    // Indexed by the number of goodbyes said: after the first the stage is 1, after the third it
    // is 3, and there it stays. Entry 0 is the stage before any goodbye and the loop, starting at
    // 1, does not read it.
    const int32_t stages[] = {0, 1, 2, 3, 3, 3};
    for (int visit = 1; visit < 6; ++visit) {
        click(Form21->Label5);
        EXPECT_FALSE(Form21->Visible());
        EXPECT_EQ(JamesStage, stages[visit]) << "after goodbye " << visit;
        Form21->Show();
        Form21->WriteOpening();
        EXPECT_EQ(Form21->Label1->Caption(), JamesLines::Stage1AskIfAttacked) << visit;
        EXPECT_EQ(Form21->Label2->Caption(), JamesLines::Stage1OnMyWay) << visit;
        EXPECT_EQ(Form21->Label4->Caption(), JamesLines::Stage1AskAboutDwarf) << visit;
        EXPECT_EQ(Form21->Label5->Caption(), JamesLines::Goodbye) << visit;
        // The opening at stage 1 writes James's line, while those at stages 2 and 3 write the
        // options and leave his line alone. The answer fetched here therefore appears unchanged on
        // visits 2 to 5.
        if (visit == 1) {
            EXPECT_EQ(Form21->Label3->Caption(), JamesLines::Stage1Npc);
            Form21->Label2Click();  // the last thing he says at stage 1
        } else {
            EXPECT_EQ(Form21->Label3->Caption(), JamesLines::Stage1Hurry) << visit;
        }
    }
}

TEST_F(AgencyDialoguesTest, JamesFirstTalkVouchesForThePlayerAndPutsCivilOnTheMap)
{
    // The starting point for the checks below: Civil's button and its label on the map are hidden
    // until James speaks of the place.
    EXPECT_FALSE(pust->SpeedButton4->Visible());
    EXPECT_FALSE(pust->Label4->Visible());
    Form21->Show();
    Form21->WriteOpening();
    Form21->Label1Click();
    EXPECT_EQ(Form21->Label3->Caption(), JamesLines::Stage0JunkPlace);
    // Set by the first option and by itself enough to pass the guard, because the yard's door
    // looks for exactly 2.
    EXPECT_EQ(JourneyStage, 2);
    // The two effects belong to different options. Agreeing to help does not yet show Civil; that
    // comes with the third option, Label4.
    EXPECT_FALSE(pust->SpeedButton4->Visible());
    Form21->Label2Click();
    EXPECT_EQ(Form21->Label3->Caption(), JamesLines::Stage0WinOverTheWaiter);
    Form21->Label4Click();
    EXPECT_EQ(Form21->Label3->Caption(), JamesLines::Stage0DwarfFledToCivil);
    EXPECT_TRUE(Form21->Label3->Caption().contains(QStringLiteral("\"Цивиль\"")));
    EXPECT_TRUE(pust->SpeedButton4->Visible());
    EXPECT_TRUE(pust->Label4->Visible());
    Form21->SpeedButton1Click();
    EXPECT_EQ(Form21->Label3->Caption(), JamesLines::Trade);

    // James's word gets the player past the guard from now on
    agen->Show();
    agen->SpeedButton2Click();
    EXPECT_TRUE(ageni->Visible());
    EXPECT_FALSE(Form19->Visible());
}

TEST_F(AgencyDialoguesTest, JamesLaterTalksChangeNothingButWords)
{
    // Any value but 2 would serve: if an option of a later talk vouched for the player as the
    // first one does, the 1 would be overwritten.
    JourneyStage = 1;
    JamesStage = 1;
    Form21->Show();
    Form21->WriteOpening();
    // Handlers as pointers to members, run in this order. Each answer replaces the one before, so
    // a handler that did nothing would be caught by the text left from its predecessor.
    const std::pair<void (TForm21::*)(), QString> answers[] = {
        {&TForm21::Label1Click, JamesLines::Stage1AboutBill},
        {&TForm21::Label2Click, JamesLines::Stage1Hurry},
        {&TForm21::Label4Click, JamesLines::Stage1DwarfInCivil},
        {&TForm21::SpeedButton1Click, JamesLines::Trade},
    };
    for (const auto &[handler, answer] : answers) {
        (Form21->*handler)();
        EXPECT_EQ(Form21->Label3->Caption(), answer);
    }
    EXPECT_EQ(JourneyStage, 1);
    EXPECT_FALSE(pust->SpeedButton4->Visible());
    EXPECT_FALSE(pust->Label4->Visible());

    // at stages 2 and 3 the options say nothing at all
    for (int32_t stage : {2, 3}) {
        JamesStage = stage;
        // A text that James does not use, so "says nothing" can be told from "says the same
        // again".
        Form21->Label3->SetCaption(QStringLiteral("как было"));
        const auto before = allVariables();
        for (void (TForm21::*option)() : {&TForm21::Label1Click, &TForm21::Label2Click, &TForm21::Label4Click}) {
            (Form21->*option)();
            EXPECT_EQ(Form21->Label3->Caption(), QStringLiteral("как было")) << stage;
        }
        EXPECT_EQ(allVariables(), before) << stage;
        EXPECT_FALSE(pust->SpeedButton4->Visible()) << stage;
    }
}

TEST_F(AgencyDialoguesTest, LeavingJamesFirstTalkAtOnceLosesBothEffectsForGood)
{
    ageni->Show();
    ageni->Image3Click();
    // This goodbye raises JamesStage from 0 to 1, and the effects on JourneyStage and the map hang
    // on the options at stage 0, which do not come back.
    click(Form21->Label5);
    // The three visits take place at stages 1, 2 and 3. On each of them the options that carried
    // the effects at stage 0 are clicked again, without result.
    for (int visit = 0; visit < 3; ++visit) {
        ageni->Image3Click();
        click(Form21->Label1);
        click(Form21->Label4);
        click(Form21->Label5);
    }
    EXPECT_EQ(JamesStage, 3);
    EXPECT_NE(JourneyStage, 2);
    EXPECT_FALSE(pust->SpeedButton4->Visible());
}

// ---- the sage and the librarian -------------------------------------------

TEST_F(AgencyDialoguesTest, SageAndLibrarianOpenTheirOwnWays)
{
    muin->Show();
    Form27->Show();
    // The two openings are called one after the other on the same form. The second has to replace
    // James-like leftovers of the first completely: the line, three options and the goodbye.
    Form27->WriteSageOpening();
    EXPECT_EQ(Form27->Label3->Caption(), SageLines::SageNpc);
    EXPECT_EQ(Form27->Label1->Caption(), SageLines::AskForBombTools);
    // one line: with the options 32 px apart a second would run into the next
    EXPECT_EQ(Form27->Label1->Caption().count(QStringLiteral("\n\r")), 0);
    EXPECT_EQ(Form27->Label2->Caption(), SageLines::AskHowToHelp);
    EXPECT_EQ(Form27->Label4->Caption(), SageLines::RefuseToHelp);
    EXPECT_EQ(Form27->Label6->Caption(), SageLines::SageGoodbye);

    Form27->WriteLibrarianOpening();
    EXPECT_TRUE(Form27->Label3->Caption().startsWith(QStringLiteral("Здраствуйте ") + kVasya + u','));
    // The greeting is put together from three parts, the name in the middle. The tail begins with
    // the comma that the check above looks for.
    EXPECT_EQ(Form27->Label3->Caption(), QStringLiteral("Здраствуйте ") + kVasya + SageLines::LibrarianTail);
    EXPECT_EQ(Form27->Label1->Caption(), SageLines::AskAboutBombs);
    EXPECT_EQ(Form27->Label2->Caption(), SageLines::AskHowTheAgencyBegan);
    EXPECT_EQ(Form27->Label4->Caption(), SageLines::AskForScienceBooks);
    EXPECT_EQ(Form27->Label6->Caption(), SageLines::LibrarianGoodbye);

    click(Form27->Label6);
    EXPECT_FALSE(Form27->Visible());
}

TEST_F(AgencyDialoguesTest, TheSageAnswersAndNothingChanges)
{
    // Set by hand because the hall, which sets it when a figure is clicked, is not used here. The
    // options' handlers look at it to decide who answers, so the opening alone is not enough.
    LibrarianMode = 1;
    Form27->Show();
    Form27->WriteSageOpening();
    const auto before = allVariables();
    const std::pair<kit::Label *, QString> answers[] = {
        {Form27->Label1, SageLines::YouDontKnowWhatYouNeed},
        {Form27->Label2, SageLines::FindJoe},
        {Form27->Label4, SageLines::YouMustHelp},
    };
    for (const auto &[option, answer] : answers) {
        click(option);
        EXPECT_EQ(Form27->Label3->Caption(), answer);
        // The pair "\n\r" separates lines in the captions, so one occurrence means an answer of
        // two lines.
        EXPECT_EQ(answer.count(QStringLiteral("\n\r")), 1);
    }
    EXPECT_TRUE(SageLines::FindJoe.contains(QStringLiteral("Джо")));
    EXPECT_TRUE(boxes->shown.isEmpty());
    EXPECT_FALSE(Form27->RadioButton1->Enabled()) << "the sage offers no books";
    // The exchange button writes nothing here, so the answer to the last option in the table is
    // still on show.
    click(Form27->SpeedButton1);  // nothing to trade here
    EXPECT_EQ(Form27->Label3->Caption(), SageLines::YouMustHelp);
    EXPECT_EQ(allVariables(), before);
}

TEST_F(AgencyDialoguesTest, LibrarianTellsTheAgencysHistoryInANotice)
{
    LibrarianMode = 2;
    Form27->Show();
    Form27->WriteLibrarianOpening();
    // Kept for the end of the test: the history goes into a notice, and the librarian's own line
    // must not change.
    const QString line = Form27->Label3->Caption();
    click(Form27->Label2);
    ASSERT_EQ(boxes->shown.size(), 1);
    EXPECT_EQ(boxes->shown[0], QStringLiteral("notice: ") + SageLines::History);
    EXPECT_TRUE(SageLines::History.contains(QStringLiteral("\"Пустыня\"")));
    EXPECT_EQ(Form27->Label3->Caption(), line);
}

// The draw as the librarian makes it, worked out on the same generator.
struct Draw {
    // The result the game stores in BookDraw: 1 means nothing at the moment, 2 a book, and 0 or 3
    // no reaction.
    int32_t bookDraw;
    // How many times the generator was called, 2 or 4, from which the test works out the seed that
    // must be left behind.
    int draws;
};
// Adds two draws from 0 to 1. A sum of 1 or 2 stands; a sum of 0 gives a second chance, a draw
// from 0 to 1 plus one from 0 to 2, with a result from 0 to 3. For example 0 + 0 and then 1 + 2
// gives 3 after four draws.
static Draw expectedDraw(uint32_t seed)
{
    // RandomDraw() moves the game's own seed, so the seed is put back at the end and asking for a
    // forecast leaves the game's generator untouched.
    const uint32_t saved = RandomSeed;
    RandomSeed = seed;
    Draw out{RandomDraw(2), 2};
    out.bookDraw += RandomDraw(2);
    if (out.bookDraw == 0) {
        out.bookDraw = RandomDraw(2);
        // A statement of its own, because the limits 2 and 3 have to be drawn in this order and
        // C++ does not fix the order in which the two sides of a plus are worked out.
        out.bookDraw += RandomDraw(3);
        out.draws = 4;
    }
    RandomSeed = saved;
    return out;
}

TEST_F(AgencyDialoguesTest, LibrariansDrawFollowsTheGamesRandomDraw)
{
    LibrarianMode = 2;
    Form27->Show();
    Form27->WriteLibrarianOpening();
    // Asks on successive seeds until every way a draw can end has been seen.
    bool seen[4][5] = {};  // [result][draws]
    for (uint32_t seed = 1; seed < 2000; ++seed) {
        const Draw expected = expectedDraw(seed);
        // The seed in the text makes the line different on each pass, so a caption that was left
        // alone cannot be mistaken for one written earlier.
        const QString lineBefore = QStringLiteral("перед просьбой %1").arg(seed);
        Form27->Label3->SetCaption(lineBefore);
        // Emptied by the test, since the game leaves a book in its slot when a later request
        // fails; the next test shows that.
        inv->SpeedButton10->SetCaption(QString());
        // Set directly before the click, so nothing else can draw from the generator in between.
        RandomSeed = seed;
        click(Form27->Label1);
        EXPECT_EQ(BookDraw, expected.bookDraw) << seed;
        // Repeats the generator's step once per expected draw: from seed 1 the first step gives
        // 134775814. The arithmetic on uint32_t wraps at 32 bits, and the comparison relies on it.
        // An extra or a missing draw would leave a different seed.
        uint32_t after = seed;
        for (int i = 0; i < expected.draws; ++i)
            after = after * 134775813u + 1u;
        EXPECT_EQ(RandomSeed, after) << seed << ": two or four draws, no more";
        switch (expected.bookDraw) {
        case 1:
            EXPECT_EQ(Form27->Label3->Caption(), SageLines::NothingAtTheMoment) << seed;
            EXPECT_EQ(inv->SpeedButton10->Caption(), QString()) << seed;
            break;
        case 2:
            EXPECT_EQ(Form27->Label3->Caption(), SageLines::HereIsABook) << seed;
            EXPECT_EQ(inv->SpeedButton10->Caption(), QStringLiteral("Книга")) << seed;
            break;
        default:  // 0 or 3 after a second chance: no reaction at all
            // A sum of 0 leads to the second chance and two draws of 0 or 1 cannot make 3, so
            // these results can come only after four draws.
            EXPECT_EQ(expected.draws, 4) << seed;
            EXPECT_EQ(Form27->Label3->Caption(), lineBefore) << seed;
            EXPECT_EQ(inv->SpeedButton10->Caption(), QString()) << seed;
        }
        seen[expected.bookDraw][expected.draws] = true;
    }
    // The six ways a request can end. Results 0 and 3 after two draws are left out because they
    // cannot happen; without these checks, the seeds tried might have missed a branch unnoticed.
    EXPECT_TRUE(seen[1][2]);
    EXPECT_TRUE(seen[2][2]);
    EXPECT_TRUE(seen[1][4]);
    EXPECT_TRUE(seen[2][4]);
    EXPECT_TRUE(seen[0][4]);
    EXPECT_TRUE(seen[3][4]);
}

TEST_F(AgencyDialoguesTest, ABookOnceGivenStaysInTheSlotWhenALaterAskComesToNothing)
{
    LibrarianMode = 2;
    Form27->Show();
    // Seeds are searched for instead of written down, so the test names the outcome it needs.
    // expectedDraw() restores the seed, and the search does not disturb the game.
    uint32_t book = 1, nothing = 1;
    while (expectedDraw(book).bookDraw != 2)
        ++book;
    while (expectedDraw(nothing).bookDraw != 1)
        ++nothing;
    RandomSeed = book;
    Form27->Label1Click();
    RandomSeed = nothing;
    Form27->Label1Click();
    // Shows that the second request really ran and came to nothing; the book in the slot is
    // therefore left from the first.
    EXPECT_EQ(BookDraw, 1);
    EXPECT_EQ(inv->SpeedButton10->Caption(), QStringLiteral("Книга"));
    EXPECT_EQ(Form27->Label3->Caption(), SageLines::NothingAtTheMoment);
}

TEST_F(AgencyDialoguesTest, SubjectBooksCanBeTakenOnlyOnceOfferedAndTheSlotShowsTheLastOne)
{
    LibrarianMode = 2;
    Form27->Show();
    Form27->WriteLibrarianOpening();
    // The three arrays of this test share one index: a button, its caption and the text that its
    // book puts into the inventory slot.
    kit::RadioButton *const radios[] = {Form27->RadioButton1, Form27->RadioButton2, Form27->RadioButton3};
    const QString captions[] = {QStringLiteral("Физика"), QStringLiteral("Электротехника"), QStringLiteral("Механика")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(radios[i]->Caption(), captions[i]);
        EXPECT_FALSE(radios[i]->Enabled());
        EXPECT_FALSE(radios[i]->Checked());
    }
    // before the offer the disabled buttons take no click, and "Взять" does nothing
    const QString emptySlot = inv->SpeedButton14->Caption();
    click(Form27->RadioButton1);
    EXPECT_FALSE(Form27->RadioButton1->Checked());
    // "Взять" can be clicked before the offer, but with no button checked it leaves the slot
    // alone.
    click(Form27->SpeedButton2);
    EXPECT_EQ(inv->SpeedButton14->Caption(), emptySlot);

    click(Form27->Label4);
    EXPECT_EQ(Form27->Label3->Caption(), SageLines::OnlyOneBook);
    for (kit::RadioButton *radio : radios)
        EXPECT_TRUE(radio->Enabled());
    // The offer enables the buttons without checking one of them, so taking still has no effect
    // until the player picks.
    click(Form27->SpeedButton2);
    EXPECT_EQ(inv->SpeedButton14->Caption(), emptySlot) << "nothing picked yet";

    // What the slot shows, shorter than the button's caption for the second and third book.
    const QString slot[] = {QStringLiteral("Физика"), QStringLiteral("Эл.Тех"), QStringLiteral("Механ")};
    // Goes through all three and back to the first, so the slot must follow each new pick and not
    // keep the first book or the highest one.
    for (int pick : {0, 2, 1, 0}) {
        click(radios[pick]);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(radios[i]->Checked(), i == pick) << "one at a time";
        click(Form27->SpeedButton2);
        EXPECT_EQ(inv->SpeedButton14->Caption(), slot[pick]);
    }

    // the offer and the pick outlast the visit
    click(Form27->Label6);
    LibrarianMode = 1;
    Form27->Show();
    Form27->WriteSageOpening();
    for (kit::RadioButton *radio : radios)
        EXPECT_TRUE(radio->Enabled());
    EXPECT_TRUE(Form27->RadioButton1->Checked());

    // The button's own description of itself is checked for the three values that tell its state:
    // whether it is checked, its caption and its kind.
    QJsonObject dump;
    Form27->RadioButton1->dump(dump);
    EXPECT_EQ(dump.value(QStringLiteral("checked")).toBool(), true);
    EXPECT_EQ(dump.value(QStringLiteral("caption")).toString(), QStringLiteral("Физика"));
    EXPECT_EQ(dump.value(QStringLiteral("kind")).toString(), QStringLiteral("RadioButton"));
}

TEST_F(AgencyDialoguesTest, ThePortraitTurnsTheSagesOptionsIntoTheLibrariansAnswers)
{
    muin->Show();
    muin->Image4Click();  // the sage
    ASSERT_EQ(LibrarianMode, 1);
    const QString sageLine = Form27->Label3->Caption();
    // The portrait switches LibrarianMode from 1 to 2 and writes no caption, so the words on
    // screen and the answers behind them no longer belong to the same speaker.
    click(Form27->Image1);
    EXPECT_EQ(LibrarianMode, 2);
    EXPECT_EQ(Form27->Label3->Caption(), sageLine);
    EXPECT_EQ(Form27->Label1->Caption(), SageLines::AskForBombTools) << "the captions stay the sage's";

    // Under the sage this option answers with FindJoe; with the mode at 2 the same label brings up
    // the agency's history.
    click(Form27->Label2);
    ASSERT_EQ(boxes->shown.size(), 1);
    EXPECT_EQ(boxes->shown[0], QStringLiteral("notice: ") + SageLines::History);
    click(Form27->Label4);
    EXPECT_EQ(Form27->Label3->Caption(), SageLines::OnlyOneBook);
    EXPECT_TRUE(Form27->RadioButton2->Enabled());
    // The outcome of the request depends on the seed, so the test does not look at the answer but
    // at whether the generator has moved.
    const uint32_t seed = RandomSeed;
    click(Form27->Label1);
    EXPECT_NE(RandomSeed, seed) << "the draw ran";
}

// ---- the screens as drawn -------------------------------------------------

// Every screen with its portrait, footer and first lines, drawn as the player
// sees it. Set TARNVALE_SNAPSHOTS to a folder to keep the pictures.
TEST_F(AgencyDialoguesTest, EveryScreenShowsItsPortraitFooterAndLinesWithinTheirStrips)
{
    // Set before the scared man is opened, so that his screen has all its options filled and not
    // just the goodbye.
    VicExposed = 1;
    agen->Show();
    agen->Image2Click();
    // Called as a handler because Form16, opened a line earlier, may lie over the yard and would
    // take a click of the mouse.
    agen->Image3Click();
    ageni->Show();
    ageni->Image3Click();
    Form19->Show();
    muin->Show();
    muin->Image5Click();
    // Enables the radio buttons, so the picture of Form27 shows them in use, with the third one
    // checked. The click works because Form27 was the last to be shown.
    Form27->Label4Click();
    click(Form27->RadioButton3);

    // What is expected of one screen. The options carry just their tops, since the left edge, 40,
    // is the same for all of them.
    struct Screen {
        DialogueScreen *form;
        const char *portrait;
        int portraitWidth;
        std::vector<std::pair<kit::Label *, int>> options;  // label and its top
    };
    const Screen screens[] = {
        {Form16, "portrait_scared_man.jpg", 387, {{Form16->Label1, 320}, {Form16->Label2, 352}, {Form16->Label4, 384}}},
        {Form19, "portrait_guard_door.jpg", 388,
         {{Form19->Label1, 304}, {Form19->Label2, 320}, {Form19->Label4, 344}, {Form19->Label6, 360},
          {Form19->Label7, 384}, {Form19->Label8, 400}}},
        {Form25, "portrait_punk.jpg", 388,
         {{Form25->Label1, 304}, {Form25->Label2, 336}, {Form25->Label4, 368}, {Form25->Label5, 400}}},
        {Form21, "portrait_james.jpg", 388,
         {{Form21->Label1, 304}, {Form21->Label2, 336}, {Form21->Label4, 368}, {Form21->Label5, 400}}},
        {Form27, "portrait_guard_door.jpg", 388,
         {{Form27->Label1, 304}, {Form27->Label2, 336}, {Form27->Label4, 368}, {Form27->Label6, 400}}},
    };
    // Empty when the variable is not set, and then no picture is written to disk.
    const QString keep = qEnvironmentVariable("TARNVALE_SNAPSHOTS");
    for (const Screen &s : screens) {
        const QString name = s.form->instanceName();
        // Ends the test at once, since the rest of the loop draws the form and reads its pixels.
        ASSERT_TRUE(s.form->Visible()) << qPrintable(name);
        EXPECT_EQ(s.form->Width(), 640) << qPrintable(name);
        EXPECT_EQ(s.form->Height(), 453) << qPrintable(name);
        EXPECT_EQ(s.form->Image1->picture().source, QString::fromUtf8(s.portrait)) << qPrintable(name);
        EXPECT_EQ(s.form->Image1->picture().image.size(), QSize(s.portraitWidth, 200)) << qPrintable(name);
        // The footer is compared with the nun's screen instead of a file name, so the agency's
        // dialogues are held to the same one as hers.
        EXPECT_EQ(s.form->Image2->picture().source, Form8->Image2->picture().source) << qPrintable(name);
        for (const auto &[label, top] : s.options) {
            EXPECT_EQ(label->Left(), 40) << qPrintable(name + u'.' + label->Name());
            EXPECT_EQ(label->Top(), top) << qPrintable(name + u'.' + label->Name());
        }

        // Draws the form's own widget, so the picture is complete although the other screens
        // opened above may cover it.
        const QImage shot = s.form->widget()->grab().toImage();
        if (!keep.isEmpty())
            shot.save(QDir(keep).filePath(name + QStringLiteral(".png")));
        // the portrait in the middle, the footer below, black to the sides
        EXPECT_NE(shot.pixelColor(320, 100), QColor(Qt::black)) << qPrintable(name);
        EXPECT_NE(shot.pixelColor(600, 440), QColor(Qt::black)) << qPrintable(name);
        // A portrait 388 px wide in the middle of 640 leaves (640 - 388) / 2 = 126 px on either
        // side, so x = 60 lies well outside it.
        EXPECT_EQ(shot.pixelColor(60, 100), QColor(Qt::black)) << qPrintable(name);
    }
}

// Every line the agency's people say or offer fits its strip: options on the
// footer's display (about 460 px), the NPC line inside its panel.
TEST_F(AgencyDialoguesTest, EveryLineFitsItsStrip)
{
    // Entered before any opening is written, since the captions take the name in at that moment
    // and would otherwise be measured with the shorter one.
    Form1->Edit1->SetText(QStringLiteral("ЖЖЖЖЖЖ"));  // the widest name there is
    QStringList tooWide;
    // Gathers the lines that are too wide and lets the test go on, so one run reports them all.
    // The labels in extra are options to measure beyond those the helper takes from the form
    // itself.
    auto check = [&](DialogueScreen *form, std::initializer_list<kit::Label *> extra = {}) {
        collectLinesTooWide(form, tooWide, extra);
    };

    // Both openings of the scared man are measured, and after each answer the form is checked
    // again, because an answer overwrites the line before it.
    for (int32_t vic : {0, 1}) {
        VicExposed = vic;
        Form16->WriteOpening();
        check(Form16);
        for (auto answer : {&TForm16::Label1Click, &TForm16::Label2Click, &TForm16::SpeedButton1Click}) {
            (Form16->*answer)();
            check(Form16);
        }
    }
    // Checked as the game builds it. The phrases answered with a blow are not clicked, since their
    // text goes into a notice and not into the strip.
    check(Form19, {Form19->Label6, Form19->Label7, Form19->Label8});
    for (int32_t card : {0, 1}) {
        HasCard = card;
        Form19->Label7Click();
        check(Form19);
    }
    Form19->SpeedButton1Click();
    check(Form19);

    Form25->WriteOpening();
    check(Form25, {Form25->Label5});
    for (auto answer : {&TForm25::Label1Click, &TForm25::Label2Click, &TForm25::Label4Click}) {
        (Form25->*answer)();
        check(Form25);
    }

    // Stages 2 and 3 bring no new words: their openings reuse the options of stage 1 and their
    // answers are silent.
    for (int32_t stage : {0, 1}) {
        JamesStage = stage;
        Form21->WriteOpening();
        check(Form21, {Form21->Label5});
        for (auto answer : {&TForm21::Label1Click, &TForm21::Label2Click, &TForm21::Label4Click, &TForm21::SpeedButton1Click}) {
            (Form21->*answer)();
            check(Form21);
        }
    }

    // Has to be in place before the options are run, as it decides whether the sage's answers or
    // the librarian's are measured.
    LibrarianMode = 1;
    Form27->WriteSageOpening();
    check(Form27, {Form27->Label6});
    for (auto answer : {&TForm27::Label1Click, &TForm27::Label2Click, &TForm27::Label4Click}) {
        (Form27->*answer)();
        check(Form27);
    }
    LibrarianMode = 2;
    Form27->WriteLibrarianOpening();
    check(Form27, {Form27->Label6});
    Form27->Label4Click();
    check(Form27);
    // The answer depends on the draw, so the request is repeated on 39 seeds. A draw without
    // reaction leaves the former line, which is then simply measured again.
    for (uint32_t seed = 1; seed < 40; ++seed) {  // both the nothing and the book
        RandomSeed = seed;
        Form27->Label1Click();
        check(Form27);
    }

    // The message lists all the lines found, one to a row, so they can be shortened together.
    EXPECT_TRUE(tooWide.isEmpty()) << qPrintable(tooWide.join(u'\n'));
}
