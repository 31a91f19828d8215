/*
 * Prepares the clip's path as the screen shows, plays it on a click, and on SpeedButton1 hides
 * itself before the story notice and Form2.
 */
#include "app/intro_screen.h"

#include "app/intro_story.h"
#include "kit/application.h"
#include "locations/restaurant_hall.h"

void Tvideo::FormShow()
{
    MediaPlayer1->SetFileName(QStringLiteral("Video\\intro.avi"));
}

void Tvideo::MediaPlayer1Click()
{
    MediaPlayer1->Open();
    MediaPlayer1->Play();
}

void Tvideo::SpeedButton1Click()
{
    Hide();
    kit::Application::notice(kOpeningStory);
    Form2->SetVisible(true);
    Form2->Show();
}
