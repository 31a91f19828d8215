// The game's clock on a real desktop: an input is placed after the ticks the
// game has handled and before the ones it has not, however much real time a
// busy desktop lets pass; paced, no tick is handled past the script's time.
// The desktop here is virtual: its time moves only when a test moves it, and
// a call back due by then runs only when the test lets the event loop run.
#include "tools/scenario/game_clock.h"

#include <gtest/gtest.h>
#include <map>

namespace {

class VirtualDesktop {
public:
    GameClock::Desktop desktop()
    {
        return {[this] { return now_; }, [this](int ms, std::function<void()> fn) { due_.emplace(now_ + ms, std::move(fn)); }};
    }
    // Real time passes; nothing is handled (the event loop is busy elsewhere).
    void pass(qint64 ms) { now_ += ms; }
    // The event loop runs: every call back due by now, in order.
    void handleEvents()
    {
        while (!due_.empty() && due_.begin()->first <= now_) {
            auto fn = std::move(due_.begin()->second);
            due_.erase(due_.begin());
            fn();
        }
    }

private:
    qint64 now_ = 0;
    std::multimap<qint64, std::function<void()>> due_;
};

TEST(GameClock, AnInputBeforeAnOverdueTickStaysBeforeIt)
{
    VirtualDesktop desk;
    GameClock clock(desk.desktop());
    bool ticked = false;
    clock.schedule(10, [&] { ticked = true; });
    desk.pass(50);  // the desktop is busy: the tick is overdue, not yet handled
    EXPECT_FALSE(ticked);
    EXPECT_EQ(clock.inputTime(), 9);
    desk.handleEvents();
    ASSERT_TRUE(ticked);
    EXPECT_GE(clock.inputTime(), 10);  // after it, however late it came
}

TEST(GameClock, ATickCountsAtTheTimeItWasDue)
{
    VirtualDesktop desk;
    GameClock clock(desk.desktop());
    int ticks = 0;
    std::function<void()> tick = [&] {
        ++ticks;
        clock.schedule(20, tick);  // a timer's next period starts at its tick
    };
    clock.schedule(20, tick);
    for (int round = 0; round < 3; ++round) {
        desk.pass(20 + (round ? 40 : 0));
        desk.handleEvents();
        ASSERT_EQ(ticks, round + 1);
        desk.pass(60);  // handled late, and the next one overdue
        EXPECT_EQ(clock.inputTime(), 20 * (ticks + 1) - 1) << "after tick " << ticks;
    }
    EXPECT_EQ(clock.ticksFired(), quint64(ticks));
}

TEST(GameClock, WhatAnInputSetsGoingCountsFromItsTime)
{
    VirtualDesktop desk;
    GameClock clock(desk.desktop());
    desk.pass(30);
    const qint64 input = clock.inputTime();
    EXPECT_EQ(input, 30);
    clock.enter(input);
    desk.pass(20);  // the handler takes a while
    clock.schedule(100, [] {});
    desk.pass(150);
    EXPECT_EQ(clock.inputTime(), input + 99);
}

TEST(GameClock, PacedNoTickPassesTheScriptsTime)
{
    VirtualDesktop desk;
    GameClock clock(desk.desktop());
    clock.setPaced(true);
    clock.setLimit(0);
    QList<int> order;
    clock.schedule(20, [&] { order << 2; });
    clock.schedule(10, [&] { order << 1; });
    clock.setLimit(15);
    desk.pass(20);  // both ticks' real time comes
    desk.handleEvents();
    desk.pass(5);   // the first was handled late: game time runs on from it
    ASSERT_TRUE(clock.reached(15));
    desk.pass(30);
    desk.handleEvents();
    EXPECT_EQ(order, QList<int>{1});
    EXPECT_FALSE(clock.reached(20));
    clock.setLimit(20);
    desk.handleEvents();
    ASSERT_TRUE(clock.reached(20));
    EXPECT_EQ(order, (QList<int>{1, 2}));
}

}  // namespace
