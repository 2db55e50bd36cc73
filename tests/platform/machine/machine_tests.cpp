#include "platform/machine/machine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/machine/mouse_call.h"
#include "tests/platform/machine/fake_host.h"

namespace platform {
namespace {

using testing::FakeHost;
using testing::NothingLeft;

std::uint16_t vector_offset(const LowMemory& memory) {
  return static_cast<std::uint16_t>(memory.peek(0xCD) * 256 + memory.peek(0xCC));
}
std::uint16_t vector_segment(const LowMemory& memory) {
  return static_cast<std::uint16_t>(memory.peek(0xCF) * 256 + memory.peek(0xCE));
}

TEST(LowMemory, MouseVectorInTheThreeModes) {
  const LowMemory driver(MouseVector::Driver);
  EXPECT_FALSE(vector_offset(driver) == 0 && vector_segment(driver) == 0);
  EXPECT_NE(driver.peek(physical(vector_segment(driver), vector_offset(driver))), 0xCF);

  const LowMemory none(MouseVector::None);
  EXPECT_EQ(vector_offset(none), 0);
  EXPECT_EQ(vector_segment(none), 0);

  const LowMemory iret(MouseVector::Iret);
  EXPECT_FALSE(vector_offset(iret) == 0 && vector_segment(iret) == 0);
  EXPECT_EQ(iret.peek(physical(vector_segment(iret), vector_offset(iret))), 0xCF);
}

TEST(MachineOptions, DriverIsInstalledOnlyWithTheDriverVector) {
  const std::pair<MouseVector, bool> cases[] = {
      {MouseVector::Driver, true}, {MouseVector::None, false}, {MouseVector::Iret, false}};
  for (const auto& [vector, installed] : cases) {
    FakeHost host;
    Machine machine{host, MachineOptions{vector, "."}};
    EXPECT_EQ(machine.mouse().installed(), installed);
    EXPECT_EQ(machine.memory().mouse_vector(), vector);
    EXPECT_EQ(mouse_call(machine, 0).ax, installed ? 0xFFFF : 0);
  }
}

// Idle polls the machine makes before it lets the host sleep: a few, never many.
constexpr int kMostIdlePolls = 8;

TEST(MachinePolling, IdlePollingSleepsUntilInput) {
  FakeHost host;
  Machine machine{host};
  host.key_at(2.0, Key{'a', 0});
  int polls = 0;
  while (!machine.keyboard().key_pending()) ++polls;
  // After a few polls that find nothing the machine lets the host sleep until the key
  // arrives, instead of spinning.
  EXPECT_GE(polls, 1);
  EXPECT_LE(polls, kMostIdlePolls + 1);
  EXPECT_EQ(host.waits_for_input_alone(), 1);
  EXPECT_EQ(host.waits.back().wake, WakeOn::DeadlineOrInput);
  EXPECT_DOUBLE_EQ(host.clock_s, 2.0);
  // With nothing more to come the next idle polls wait again.
  EXPECT_THROW(
      {
        for (;;) mouse_call(machine, 3);
      },
      NothingLeft);
}

TEST(MachinePolling, InputAndActivityResetTheIdleCount) {
  FakeHost host;
  Machine machine{host};
  machine.poll();  // first frame
  // A new mouse position on every poll: never idle, never a wait.
  for (int i = 0; i < 3 * kMostIdlePolls; ++i) {
    host.driver_move_at(0, 10 + i, 10);
    mouse_call(machine, 3);
  }
  // A program that keeps calling the driver, or pausing, is not idle either.
  for (int i = 0; i < 3 * kMostIdlePolls; ++i) {
    mouse_call(machine, 3);
    mouse_call(machine, 1);
    mouse_call(machine, 3);
    machine.timer().wait_ticks(1);
  }
  EXPECT_EQ(host.waits_for_input_alone(), 0);
  // The same position again is no input: the machine soon sleeps.
  host.driver_move_at(0, 10 + 3 * kMostIdlePolls - 1, 10);
  int idle_polls = 0;
  try {
    for (;;) {
      mouse_call(machine, 3);
      ++idle_polls;
    }
  } catch (const NothingLeft&) {
  }
  EXPECT_LE(idle_polls, kMostIdlePolls);
  EXPECT_EQ(host.waits_for_input_alone(), 1);
}

TEST(MachinePolling, PresentsOnlyWhenThePictureChanged) {
  FakeHost host;
  Machine machine{host};
  machine.display().set_mode(ScreenMode::Graphics640x480);
  machine.poll();
  const int first = host.presents;
  EXPECT_GE(first, 1);
  for (int i = 0; i < 5; ++i) machine.present_if_changed();
  EXPECT_EQ(host.presents, first);

  // A hidden pointer moving changes nothing on screen.
  machine.mouse_driver_px(100, 100);
  machine.present_if_changed();
  EXPECT_EQ(host.presents, first);

  mouse_call(machine, 1);  // show
  machine.present_if_changed();
  EXPECT_EQ(host.presents, first + 1);
  machine.mouse_driver_px(200, 100);
  machine.present_if_changed();
  EXPECT_EQ(host.presents, first + 2);

  machine.display().fill_px(0, 0, 10, 10, 12);
  machine.present_if_changed();
  EXPECT_EQ(host.presents, first + 3);
  EXPECT_EQ(host.last_frame[5 * 640 + 5], 12);
}

TEST(MachineCompose, PointerOnlyOnTheGraphicsScreenAndNeverInTheFramebuffer) {
  FakeHost host;
  Machine machine{host};
  std::array<std::uint16_t, 32> black{};  // the whole 16x16 block black
  machine.display().set_mode(ScreenMode::Graphics640x480);
  machine.display().fill_px(0, 0, 639, 479, 14);
  mouse_call(machine, 9, 0, 0, 0, black.data());
  mouse_call(machine, 1);
  machine.mouse_driver_px(300, 200);

  std::vector<std::uint8_t> frame;
  machine.compose(frame);
  ASSERT_EQ(frame.size(), 640u * 480u);
  EXPECT_EQ(frame[200 * 640 + 300], 0);
  EXPECT_EQ(frame[215 * 640 + 315], 0);
  EXPECT_EQ(frame[216 * 640 + 316], 14);
  EXPECT_EQ(machine.display().pixel(300, 200), 14);

  machine.display().set_mode(ScreenMode::Text80x25);
  machine.compose(frame);
  std::vector<std::uint8_t> bare(640 * 480);
  machine.display().render(bare.data());
  EXPECT_EQ(frame, bare);
}

TEST(MachinePolling, KeysRefusedWhenTheBufferIsFullAreOfferedAgain) {
  FakeHost host;
  Machine machine{host};
  host.type_at(0, "abcdefghijklmnopqrst");  // 20 keys, the buffer holds 15
  machine.poll();
  EXPECT_EQ(machine.keyboard().size(), Keyboard::kCapacity);
  EXPECT_GE(host.refused_keys, 1);
  std::string read;
  while (read.size() < 20) read += machine.keyboard().inkey();
  EXPECT_EQ(read, "abcdefghijklmnopqrst");
}

TEST(MachinePolling, ClockReadsNeverWaitForInput) {
  FakeHost host;
  Machine machine{host};
  // A program that busy-waits on the tick count with no input to come.
  const std::uint32_t start = machine.timer().ticks();
  while (machine.timer().ticks() < start + 10) {
  }
  EXPECT_EQ(host.waits_for_input_alone(), 0);
  EXPECT_GE(host.clock_s, tick_start_s(start + 10));
  EXPECT_LT(host.clock_s, tick_start_s(start + 11));
}

TEST(MachinePolling, KeyAndClockLoopWakesAtTheNextTick) {
  FakeHost host;
  Machine machine{host};
  // A pause a key may cut short, written as a loop over both reads.
  const std::uint32_t start = machine.timer().ticks();
  while (!machine.keyboard().key_pending() && machine.timer().ticks() < start + 5) {
  }
  EXPECT_EQ(host.waits_for_input_alone(), 0);
  EXPECT_EQ(ticks_at(host.clock_s), start + 5);
}

TEST(MachinePolling, ProgramExitFromThePumpPassesThrough) {
  struct ExitingHost : FakeHost {
    int pumps_left = 1;
    void pump(InputSink& sink) override {
      if (--pumps_left < 0) throw ProgramExit{7};
      FakeHost::pump(sink);
    }
  };
  ExitingHost host;
  Machine machine{host};
  try {
    for (;;) mouse_call(machine, 3);
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, 7);
  }
}

TEST(Speaker, RecordsAndPlaysEveryTone) {
  FakeHost host;
  Machine machine{host};
  host.clock_s = 1.5;
  machine.speaker().beep();
  machine.speaker().sound(1500, 0.1);
  ASSERT_EQ(machine.speaker().tones().size(), 2u);
  EXPECT_DOUBLE_EQ(machine.speaker().tones()[0].frequency_hz, 800);
  EXPECT_DOUBLE_EQ(machine.speaker().tones()[0].duration_s, 0.25);
  EXPECT_DOUBLE_EQ(machine.speaker().tones()[0].at_s, 1.5);
  EXPECT_DOUBLE_EQ(machine.speaker().tones()[1].frequency_hz, 1500);
  EXPECT_NEAR(machine.speaker().tones()[1].duration_s, 0.1 / 18.2065, 1e-6);
  ASSERT_EQ(host.tones.size(), 2u);
  EXPECT_DOUBLE_EQ(host.tones[1].first, 1500);
  EXPECT_TRUE(host.waits.empty());  // tones never block
}

}  // namespace
}  // namespace platform
