/*
 * Checks the conversions between seconds and timer ticks, then the waits built on them. The waits
 * run on a fake host whose clock is a plain number that waiting moves forward, so no real time
 * passes. Input is scheduled at set times on that clock and arrives during a wait.
 */
#include "platform/machine/bios_timer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/machine/machine.h"
#include "tests/platform/machine/fake_host.h"

namespace platform {
namespace {

using testing::FakeHost;

// 2.5 s is 45.5 ticks and gives 46, where truncation would give 45.
TEST(Ticks, SecondsToTicksRoundsToTheNearestTick) {
  const std::pair<double, int> cases[] = {{0.2, 4}, {1, 18},  {5, 91},   {0, 0},
                                          {0.5, 9}, {0.1, 2}, {2.5, 46}, {10, 182}};
  for (const auto& [seconds, ticks] : cases) EXPECT_EQ(seconds_to_ticks(seconds), ticks) << seconds;
  EXPECT_DOUBLE_EQ(kTicksPerSecond, 1193182.0 / 65536.0);
}

TEST(Ticks, CountFromTheClock) {
  EXPECT_EQ(ticks_at(0), 0u);
  EXPECT_EQ(ticks_at(1.0), 18u);
  EXPECT_EQ(ticks_at(3600.0), 65543u);  // 3600 * 18.2064819...
  // The start of a tick must be the first moment that counts as that tick: the nearest double
  // below it still belongs to the one before. The list begins at 1 so that tick - 1 does not wrap.
  for (std::uint32_t tick : {1u, 2u, 18u, 91u, 1000u, 65543u, 1573039u}) {
    const double start = tick_start_s(tick);
    EXPECT_EQ(ticks_at(start), tick);
    EXPECT_EQ(ticks_at(std::nextafter(start, 0.0)), tick - 1);
  }
}

// Members are built in the order declared, which matters here: the machine needs the host, and the
// timer comes from the machine.
struct TimerTest : ::testing::Test {
  FakeHost host;
  Machine machine{host};
  BiosTimer& timer = machine.timer();
};

TEST_F(TimerTest, TicksFollowTheHostClock) {
  host.clock_s = 10.0;
  EXPECT_EQ(timer.ticks(), 182u);
}

TEST_F(TimerTest, WaitCountsTickChanges) {
  // Late in a tick: the first change comes almost at once, so four changes take a little
  // over three ticks' time.
  host.clock_s = tick_start_s(101) - 0.001;
  // The clock stands in tick 100, so the four changes are those to 101, 102, 103 and 104.
  timer.wait_ticks(4);
  EXPECT_DOUBLE_EQ(host.clock_s, tick_start_s(104));
  EXPECT_EQ(timer.ticks(), 104u);
  for (const auto& wait : host.waits) {
    EXPECT_FALSE(std::isinf(wait.deadline_s));
    EXPECT_EQ(wait.wake, WakeOn::Deadline);
  }

  host.clock_s = tick_start_s(200);
  timer.wait_ticks(91);
  EXPECT_EQ(ticks_at(host.clock_s), 291u);

  const double before = host.clock_s;
  timer.wait_ticks(0);
  EXPECT_DOUBLE_EQ(host.clock_s, before);
}

TEST_F(TimerTest, InputDuringAWaitIsTakenInButDoesNotEndIt) {
  host.type_at(0.1, "q");
  host.driver_move_at(0.3, 44, 55);
  // 18 ticks last about 0.99 s, so both inputs fall inside the wait.
  timer.wait_ticks(18);
  EXPECT_EQ(ticks_at(host.clock_s), 18u);
  EXPECT_EQ(machine.keyboard().size(), 1u);
  EXPECT_EQ(machine.mouse().x(), 44);
  EXPECT_EQ(machine.keyboard().inkey(), "q");
}

TEST_F(TimerTest, WaitOrKeyEndsOnAKeyAndLeavesItUnread) {
  host.key_at(1.0, Key{'k', 37});
  EXPECT_TRUE(timer.wait_ticks_or_key(91));
  EXPECT_DOUBLE_EQ(host.clock_s, 1.0);
  EXPECT_EQ(machine.keyboard().size(), 1u);

  // Takes the key out; left in the buffer, it would end the next wait at once.
  machine.keyboard().inkey();
  EXPECT_FALSE(timer.wait_ticks_or_key(91));
  // The second wait begins at 1.0 s, which is in tick 18.
  EXPECT_EQ(ticks_at(host.clock_s), 18u + 91u);
  EXPECT_EQ(host.waits_for_input_alone(), 0);
}

TEST_F(TimerTest, WaitOrKeyReturnsAtOnceWhenAKeyIsAlreadyWaiting) {
  machine.keyboard().push(Key{'a', 30});
  EXPECT_TRUE(timer.wait_ticks_or_key(91));
  EXPECT_DOUBLE_EQ(host.clock_s, 0.0);
}

}  // namespace
}  // namespace platform
