/*
 * Fills the name field, starts the font copy when the title shows, and on XPButton1's click
 * enables a timer whose ticks push the bar on by random steps until the intro screen takes over.
 * LoadProgress carries the count from tick to tick.
 */
#include "app/title_screen.h"

#include "app/intro_screen.h"
#include "kit/application.h"
#include "kit/paths.h"
#include "kit/shell_copy.h"
#include "state/game_state.h"
#include "state/random_draw.h"

QString PlayerName() { return Form1->Edit1->Text(); }

void TForm1::FormCreate()
{
    Edit1->SetText(QStringLiteral("Введите сюда ваше имя"));
    LoadProgress = 0;
}

void TForm1::FormShow()
{
    kit::Application::notice(QStringLiteral("Сейчас произойдет установка шрифтов игры!"));
    const bool copied = kit::Application::shell().copyFile(this, kit::resolvePath(QStringLiteral("Fonts\\UFICFont.TTF")),
                                                           kit::Application::fontsFolder());
    if (!copied)
        kit::Application::notice(QStringLiteral("Отменено!"));
}

// Clears whatever the field holds, a name already typed as well as the prompt.
void TForm1::Edit1Click()
{
    Edit1->SetText(QString());
}

void TForm1::XPButton1Click()
{
    Timer1->SetEnabled(true);
    XPLabel1->SetCaption(QStringLiteral("Loading..."));
    video->MediaPlayer1->Prepare();  // the intro's clip plays at once when the bar is through
}

void TForm1::Timer1Timer()
{
    Timer1->SetInterval(kLoadingTickMs);
    const int32_t step = RandomDraw(5);
    LoadProgress += step;
    ProgressBar1->SetPosition(LoadProgress);
    // Exactly 100 is not yet through: the bar then needs another nonzero draw.
    if (LoadProgress > 100) {
        video->Show();
        Timer1->SetEnabled(false);
        Hide();
    }
}
