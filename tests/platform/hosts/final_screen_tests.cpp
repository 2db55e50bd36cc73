#include "platform/hosts/final_screen.h"

#include <gtest/gtest.h>

#include "platform/machine/machine.h"
#include "tests/platform/machine/fake_host.h"

namespace platform {
namespace {

using testing::FakeHost;
using testing::NothingLeft;

// The last picture of a program that could not start: the screen cleared to colour 4.
struct FinalScreenTest : ::testing::Test {
  FakeHost host;
  Machine machine{host, MachineOptions{MouseVector::None}};
  void SetUp() override {
    machine.display().set_mode(ScreenMode::Graphics640x480);
    machine.display().fill_px(0, 0, 639, 479, 4);
  }
};

TEST_F(FinalScreenTest, StaysUntilAKeyIsPressed) {
  host.key_at(0, Key{'a', 0});  // typed before the end: not an answer to the picture
  host.key_at(7.5, Key{13, 0});
  hold_final_screen(machine);
  EXPECT_DOUBLE_EQ(host.clock_s, 7.5);
  ASSERT_EQ(host.last_frame.size(), 640u * 480u);
  EXPECT_EQ(host.last_frame[320 * 640 + 100], 4);
  EXPECT_GE(host.waits_for_input_alone(), 1) << "it sleeps while it waits";
  EXPECT_EQ(machine.keyboard().size(), 0u);
}

TEST_F(FinalScreenTest, StaysUntilAButtonIsPressedNotReleased) {
  host.buttons_at(0, 2);  // held since before the end
  host.buttons_at(1, 0);  // its release does not end it
  host.buttons_at(2, 1);
  hold_final_screen(machine);
  EXPECT_DOUBLE_EQ(host.clock_s, 2);
}

TEST_F(FinalScreenTest, AButtonLetGoAndPressedAgainEndsIt) {
  host.buttons_at(0, 1);
  host.buttons_at(1, 0);
  host.buttons_at(3, 1);
  hold_final_screen(machine);
  EXPECT_DOUBLE_EQ(host.clock_s, 3);
}

TEST_F(FinalScreenTest, ClosingTheWindowEndsIt) {
  struct ClosingHost : FakeHost {
    void pump(InputSink& sink) override {
      if (clock_s >= 4) throw ProgramExit{0};
      FakeHost::pump(sink);
    }
  } closing;
  Machine closing_machine{closing, MachineOptions{MouseVector::None}};
  closing.key_at(5, Key{13, 0});  // comes after the window is closed
  EXPECT_NO_THROW(hold_final_screen(closing_machine));
  EXPECT_EQ(closing.events.size(), 1u) << "the key was never taken";
}

TEST_F(FinalScreenTest, WaitsForInputThatNeverComes) {
  EXPECT_THROW(hold_final_screen(machine), NothingLeft);
}

}  // namespace
}  // namespace platform
