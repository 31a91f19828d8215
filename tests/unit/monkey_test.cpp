// A restless player: thousands of random clicks, moves and pauses on
// whatever screen is in front, boxes answered at once. The game must never
// crash, never raise an error from its own handlers, and always leave a
// screen in front while it runs.
#include "game_fixture.h"

#include "kit/desktop_input.h"

#include <QDir>
#include <random>

class MonkeyTest : public GameTest, public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override
    {
        previous = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(SHIP_DIR));  // the clip and the music are there
        GameTest::SetUp();
    }
    void TearDown() override
    {
        GameTest::TearDown();
        QDir::setCurrent(previous);
    }
    QString previous;
};

TEST_P(MonkeyTest, RandomPlayNeverBreaksTheGame)
{
    std::mt19937 random(GetParam());
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    for (int step = 0; step < 4000 && !kit::Application::ended(); ++step) {
        ASSERT_FALSE(kit::Application::stack().isEmpty()) << "no screen in front at step " << step;
        kit::Form *front = kit::Application::stack().last();
        const QPoint at = front->geometry().topLeft() + QPoint(pick(front->width()), pick(front->height()));
        const int action = pick(10);
        if (action < 7) {
            kit::DesktopInput::click(at);
        } else if (action < 9) {
            kit::DesktopInput::move(at);
        } else {
            clock->advance(pick(4000));
        }
    }
    for (const QString &box : boxes->shown)
        EXPECT_FALSE(box.startsWith(QStringLiteral("error: "))) << box.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));
