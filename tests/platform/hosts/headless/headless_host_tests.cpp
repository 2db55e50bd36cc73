/*
 * Runs small programs on a Machine whose keys, mouse and clock come from a script, and checks what
 * they saw and what the host recorded. A HeadlessSession takes the script text, run() calls the
 * program with the machine and gives back its status, and afterwards session.host() still holds
 * the snapshots, tones and clock. Time is virtual: it moves on as the program waits or polls, so
 * the times can be compared closely. Many of the programs loop for ever and rely on the host to
 * end them with kRanOut.
 */
#include "platform/hosts/headless/headless_host.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/machine/machine.h"
#include "tests/support/same_pixels.h"

namespace platform {
namespace {

constexpr int kRanOut = kScriptRanOutStatus;

// A program that reads keys until the script runs out, noting each with its time.
struct KeyLog {
  std::vector<std::pair<Key, double>> keys;
  int operator()(Machine& machine) {
    // The loop has no way out of its own: when the script has run out, control leaves from inside
    // read_wait() and run() returns kRanOut.
    for (;;) {
      const Key key = machine.keyboard().read_wait();
      keys.emplace_back(key, machine.now_s());
    }
  }
};

TEST(HeadlessHost, KeysArriveAtTheirScriptedTimes) {
  HeadlessSession session("key a\nwait 500\nkey ENTER\nkey F1\nwait 1500\ntype xy");
  KeyLog log;
  // std::ref makes run() work on this very log, so the keys noted are still here after the program
  // has been cut off.
  EXPECT_EQ(session.run(std::ref(log)), kRanOut);
  // Waits add up from the start: ENTER and F1 share 0.5 s, and 500 + 1500 ms puts both typed
  // letters at 2.0 s.
  const std::vector<std::pair<Key, double>> expected = {
      {{'a', 0}, 0.0}, {{13, 0}, 0.5}, {{0, 59}, 0.5}, {{'x', 0}, 2.0}, {{'y', 0}, 2.0}};
  EXPECT_EQ(log.keys, expected);
  EXPECT_TRUE(session.host().script_done());
}

TEST(HeadlessHost, WaitsAdvanceTheVirtualClock) {
  HeadlessSession session("");
  double after = -1;
  const int status = session.run([&](Machine& machine) {
    machine.timer().wait_ticks(91);  // five seconds
    after = machine.now_s();
    return 5;
  });
  EXPECT_EQ(status, 5);  // a program that ends first keeps its own status
  EXPECT_NEAR(after, 91 / kTicksPerSecond, 1e-6);
  EXPECT_EQ(session.machine().timer().ticks(), 91u);
}

TEST(HeadlessHost, AFullKeyBufferLosesNoKeyAndHoldsBackLaterSteps) {
  // Forty keys at one moment, then a mouse move: the buffer holds 15, so the rest wait
  // in the script, and the move must not overtake them.
  std::string typed;
  // The letters run A to Z and then A to N, so a lost or swapped key changes the string received.
  for (int i = 0; i < 40; ++i) typed += static_cast<char>('A' + i % 26);
  HeadlessSession session("type " + typed + "\nmove 100 50\n");
  std::string received;
  std::vector<int> x_seen;
  std::size_t most_buffered = 0;
  const int status = session.run([&](Machine& machine) {
    while (received.size() < typed.size()) {
      // One key is taken per tick, which lets the buffer fill up. At the first look it holds at
      // most 15 of the 40 keys, so at least 25 still stand in the script ahead of the move.
      machine.timer().wait_ticks(1);  // a slow reader
      most_buffered = std::max(most_buffered, machine.keyboard().size());
      x_seen.push_back(machine.mouse().x());
      received += static_cast<char>(machine.keyboard().read_wait().ascii);
    }
    machine.timer().wait_ticks(1);
    return machine.mouse().x();
  });
  EXPECT_EQ(received, typed);
  EXPECT_EQ(most_buffered, Keyboard::kCapacity);
  EXPECT_EQ(x_seen.front(), 320);  // the move still waits behind the keys
  EXPECT_EQ(status, 100);
}

TEST(HeadlessHost, ScriptRunningOutEndsTheProgramWhenItWaitsForInput) {
  HeadlessSession session("key a\nwait 1000\nkey b");
  int polls = 0;
  const int status = session.run([&](Machine& machine) {
    for (;;) {  // polls flat out, as the programs do
      machine.keyboard().read_nowait();
      ++polls;
    }
    // Never reached, but it gives the lambda an int result; with no return statement it would be
    // void.
    return 0;
  });
  EXPECT_EQ(status, kRanOut);
  // The last step is at 1.0 s, and the first poll that finds neither a key nor a step to come ends
  // the run without adding time.
  EXPECT_NEAR(session.host().now_s(), 1.0, 1e-9);
  EXPECT_GT(polls, 0);
}

TEST(HeadlessHost, ABusyProgramIsEndedAMinuteAfterTheLastStep) {
  HeadlessSession session("wait 2000\nkey a");
  const int status = session.run([](Machine& machine) {
    for (;;) machine.timer().wait_ticks(1);  // never waits for input
    return 0;
  });
  EXPECT_EQ(status, kRanOut);
  // The last step is at 2 s and a minute more makes 62. The clock moves a tick of about 55 ms at a
  // time here, hence the wide tolerance.
  EXPECT_NEAR(session.host().now_s(), 62.0, 0.1);
}

TEST(HeadlessHost, MouseStepsAndAClickNeedAWaitBetweenPressAndRelease) {
  HeadlessSession session(
      "move 100 200\npress left\nwait 50\nrelease\nwait 50\n"
      "press right\nrelease\nwait 50\nmove 700 -3\nwait 50");
  std::vector<std::array<int, 4>> changes;  // time in ms, buttons, x, y
  session.run([&](Machine& machine) {
    // No real answer is -1, so the first poll is noted as a change whatever it returns.
    std::array<int, 3> last{-1, -1, -1};
    for (;;) {
      // The call writes its answer into the same registers it reads the function number from, so
      // each poll starts with a fresh set.
      Registers registers;
      registers.ax = 3;
      machine.int33(registers);
      const std::array<int, 3> now{registers.bx, registers.cx, registers.dx};
      if (now != last) {
        changes.push_back({static_cast<int>(machine.now_s() * 1000 + 0.5), now[0], now[1], now[2]});
        last = now;
      }
    }
    return 0;
  });
  // The right click without a wait is never seen pressed; the move is clipped to the range.
  const std::vector<std::array<int, 4>> expected = {{0, 1, 100, 200}, {50, 0, 100, 200}, {150, 0, 639, 0}};
  EXPECT_EQ(changes, expected);
}

TEST(HeadlessHost, ShotsCaptureTheFrameWithThePointer) {
  HeadlessSession session("shot first\nkey g\nwait 10\nshot second");
  const int status = session.run([](Machine& machine) {
    machine.display().set_mode(ScreenMode::Graphics640x480);
    machine.display().fill_px(0, 0, 639, 479, 4);
    Registers registers;
    machine.int33(registers);  // reset: the arrow at 320,240, hidden
    registers = {};
    registers.ax = 1;
    machine.int33(registers);
    // The first shot stands before the key in the script, so it is taken during this wait, with
    // the red screen and the arrow drawn but before the corner is filled below.
    machine.keyboard().read_wait();
    machine.display().fill_px(0, 0, 9, 9, 2);
    machine.keyboard().read_wait();
    return 0;
  });
  EXPECT_EQ(status, kRanOut);
  const auto& shots = session.host().snapshots();
  // The script asks for two shots; the host adds the third, named "end", when the run is over.
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[0].name, "first");
  EXPECT_EQ(shots[1].name, "second");
  EXPECT_EQ(shots[2].name, "end");
  EXPECT_EQ(shots[1].at_s, 0.01);
  const auto at = [](const Snapshot& shot, int x, int y) { return shot.frame[y * 640 + x]; };
  // The arrow's pixel kinds over red: its tip cleared to black, its body white, its
  // transparent part showing the screen.
  EXPECT_EQ(at(shots[0], 320, 240), 0);
  EXPECT_EQ(at(shots[0], 321, 241), 15);
  EXPECT_EQ(at(shots[0], 335, 240), 4);
  EXPECT_EQ(at(shots[0], 5, 5), 4);
  EXPECT_EQ(at(shots[1], 5, 5), 2);  // drawn after the key
  EXPECT_TRUE(test_support::same_pixels(session.host().last_frame(), shots[2].frame));
}

TEST(HeadlessHost, ShotFilesAreWrittenWhenAsked) {
  const auto directory = std::filesystem::temp_directory_path() / "headless_host_tests_shots";
  // A picture left by an earlier run would pass the check for the file even if nothing were
  // written now.
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);
  const std::string file = (directory / "picture.png").string();
  HeadlessSession session("shot " + file + "\nshot kept-in-memory\n");
  session.host().write_shot_files(true);
  session.run([](Machine& machine) {
    machine.keyboard().read_wait();
    return 0;
  });
  std::ifstream png(file, std::ios::binary);
  ASSERT_TRUE(png.good());
  std::array<char, 8> signature{};
  png.read(signature.data(), signature.size());
  // The length is given because the array has no closing zero; these eight bytes begin every PNG
  // file.
  EXPECT_EQ(std::string(signature.data(), 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(directory), std::filesystem::directory_iterator()),
      1);
  std::filesystem::remove_all(directory);
}

TEST(HeadlessHost, AShotThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
  const auto missing = std::filesystem::temp_directory_path() / "headless_host_tests_missing";
  // With its directory gone the file cannot be created, and the key after the shot shows that the
  // program still gets its input: only 'q' gives status 9.
  std::filesystem::remove_all(missing);
  const std::string file = (missing / "x.png").string();
  HeadlessSession session("shot " + file + "\nwait 10\nkey q\n");
  session.host().write_shot_files(true);
  ::testing::internal::CaptureStderr();
  const int status =
      session.run([](Machine& machine) { return machine.keyboard().read_wait().ascii == 'q' ? 9 : 0; });
  const std::string message = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 9);
  EXPECT_NE(message.find(file), std::string::npos) << message;
  EXPECT_EQ(session.host().snapshots().front().name, file);  // still kept in memory
}

TEST(HeadlessHost, TonesAreRecordedAtVirtualTimes) {
  HeadlessSession session("");
  session.run([](Machine& machine) {
    machine.speaker().beep();
    machine.timer().wait_ticks(18);
    machine.speaker().sound(440, 9);
    return 0;
  });
  const auto& tones = session.host().tones();
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_EQ(tones[0].frequency_hz, 800);
  EXPECT_EQ(tones[0].at_s, 0);
  EXPECT_EQ(tones[1].frequency_hz, 440);
  EXPECT_NEAR(tones[1].duration_s, 9 / kTicksPerSecond, 1e-9);
  // The second tone starts exactly 18 ticks in, so the beep before it took no time on the clock.
  EXPECT_NEAR(tones[1].at_s, 18 / kTicksPerSecond, 1e-6);
}

TEST(HeadlessHost, NoDriverOptionReachesTheMachine) {
  MachineOptions options;
  options.mouse_vector = MouseVector::None;
  HeadlessSession session("", options);
  EXPECT_FALSE(session.machine().mouse().installed());
}

}  // namespace
}  // namespace platform
