// The game's clock on a real desktop: an input is placed after the ticks the
// game has handled and before the ones it has not, however much real time a
// busy desktop lets pass; paced, no tick is handled past the script's time.
// The waits here are only for ticks to come (generous deadlines); no test
// depends on how fast the machine is.
#include "tools/scenario/game_clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "game_clock_test";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Handles events until the condition holds (30 s at most).
bool handleEventsUntil(const std::function<bool()> &condition)
{
    QDeadlineTimer deadline(30000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condition();
}

TEST(GameClock, AnInputBeforeAnOverdueTickStaysBeforeIt)
{
    application();
    GameClock clock;
    bool ticked = false;
    clock.schedule(10, [&] { ticked = true; });
    QThread::msleep(50);  // the desktop is busy: the tick is overdue, not yet handled
    EXPECT_FALSE(ticked);
    EXPECT_EQ(clock.inputTime(), 9);
    ASSERT_TRUE(handleEventsUntil([&] { return ticked; }));
    EXPECT_GE(clock.inputTime(), 10);  // after it, however late it came
}

TEST(GameClock, ATickCountsAtTheTimeItWasDue)
{
    application();
    GameClock clock;
    int ticks = 0;
    std::function<void()> tick = [&] {
        ++ticks;
        clock.schedule(20, tick);  // a timer's next period starts at its tick
    };
    clock.schedule(20, tick);
    for (int round = 0; round < 3; ++round) {
        const int before = ticks;
        ASSERT_TRUE(handleEventsUntil([&] { return ticks > before; }));
        QThread::msleep(60);  // handled late, and the next one overdue
        EXPECT_EQ(clock.inputTime(), 20 * (ticks + 1) - 1) << "after tick " << ticks;
    }
    EXPECT_EQ(clock.ticksFired(), quint64(ticks));
}

TEST(GameClock, WhatAnInputSetsGoingCountsFromItsTime)
{
    application();
    GameClock clock;
    QThread::msleep(30);
    const qint64 input = clock.inputTime();
    EXPECT_GE(input, 30);
    clock.enter(input);
    QThread::msleep(20);  // the handler takes a while
    clock.schedule(100, [] {});
    QThread::msleep(150);
    EXPECT_EQ(clock.inputTime(), input + 99);
}

TEST(GameClock, PacedNoTickPassesTheScriptsTime)
{
    application();
    GameClock clock;
    clock.setPaced(true);
    clock.setLimit(0);
    QList<int> order;
    clock.schedule(20, [&] { order << 2; });
    clock.schedule(10, [&] { order << 1; });
    clock.setLimit(15);
    ASSERT_TRUE(handleEventsUntil([&] { return clock.reached(15); }));
    QThread::msleep(30);  // the second tick's real time comes and goes
    QCoreApplication::processEvents();
    EXPECT_EQ(order, QList<int>{1});
    EXPECT_FALSE(clock.reached(20));
    clock.setLimit(20);
    ASSERT_TRUE(handleEventsUntil([&] { return clock.reached(20); }));
    EXPECT_EQ(order, (QList<int>{1, 2}));
}

}  // namespace
