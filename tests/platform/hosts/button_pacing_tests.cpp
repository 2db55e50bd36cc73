/*
 * Replays short lists of host events into a ButtonPacing and compares, as text, what it hands on
 * at each pump. The step helpers build the lists, and run() feeds them in order to a fresh
 * ButtonPacing and writes down what take_due() returns. Moves and button changes are queued when
 * they are made and come out at a later take_due(), so both the order of the steps and the pump
 * times decide the result.
 */
#include "platform/hosts/button_pacing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// One host event or a pump, at a host time.
struct Step {
  enum Kind { Move, Press, Release, FocusLost, FocusReturned, Overslept, Pump } kind;
  double t_s = 0;
  int a = 0, b = 0;   // move: x, y; press/release: the bit; focus returned: held anywhere, by the host
  double woke_s = 0;  // overslept: from t_s to this
};

Step move(int x, int y) { return {Step::Move, 0, x, y}; }
Step press(int bit) { return {Step::Press, 0, bit}; }
Step release(int bit) { return {Step::Release, 0, bit}; }
Step focus_lost() { return {Step::FocusLost}; }
Step focus_returned(int anywhere, int by_host) { return {Step::FocusReturned, 0, anywhere, by_host}; }
Step pump(double t_s) { return {Step::Pump, t_s}; }
Step overslept(double due_s, double woke_s) { return {Step::Overslept, due_s, 0, 0, woke_s}; }

// What each pump handed on: "m X,Y" for a move, "b BITS" for the buttons; pumps are
// separated by "|".
std::string run(const std::vector<Step>& steps) {
  ButtonPacing pacing;
  std::string log;
  bool first_pump = true;
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::Move: pacing.move(step.a, step.b); break;
      case Step::Press: pacing.press(step.a); break;
      case Step::Release: pacing.release(step.a); break;
      case Step::FocusLost: pacing.focus_lost(); break;
      case Step::FocusReturned: pacing.focus_returned(step.a, step.b); break;
      case Step::Overslept: pacing.overslept(step.t_s, step.woke_s); break;
      case Step::Pump:
        // The separator goes before each pump but the first, and each event brings its own leading
        // blank, so an empty pump still shows: " b1 | | b0" is three pumps, the middle one handing
        // on nothing.
        if (!first_pump) log += " |";
        first_pump = false;
        for (const ButtonPacing::Event& event : pacing.take_due(step.t_s)) {
          log += event.is_buttons ? " b" + std::to_string(event.bits)
                                  : " m" + std::to_string(event.x) + "," + std::to_string(event.y);
        }
        break;
    }
  }
  return log;
}

struct Case {
  const char* name;
  std::vector<Step> steps;
  const char* handed_on;
};

TEST(ButtonPacing, HandsOnEachChangeAfterTheHoldAndTwoPumps) {
  // A button change waits until 25 ms after the last one and for the second pump after it. In the
  // buttons case b1 goes out at 0, 0.01 is too early, 0.03 gives b3, the first pump at 0.06 is
  // only one pump later, and the second gives b2. In the first overslept case 1 ms of the hold had
  // run when the sleep was due to end; the other 24 ms count from 0.085, so the release is due at
  // 0.109.
  const Case cases[] = {
      {"a click in one go is seen pressed, then released after 25 ms",
       {move(3, 4), press(1), release(1), pump(0), pump(0.001), pump(0.02), pump(0.0249), pump(0.025)},
       " m3,4 b1 | | | | b0"},
      {"two pumps are needed however late they come",
       {press(1), release(1), pump(0), pump(5), pump(5)},
       " b1 | | b0"},
      {"a move behind a held-back change waits for it",
       {move(1, 1), press(1), release(1), move(9, 9), pump(0), pump(0.03), pump(0.03)},
       " m1,1 b1 | | b0 m9,9"},
      {"moves in a row keep the latest",
       {move(1, 1), move(2, 2), move(3, 3), pump(0), move(4, 4), pump(0)},
       " m3,3 | m4,4"},
      {"moves pass freely while no change waits", {press(1), pump(0), move(5, 6), pump(0.001)}, " b1 | m5,6"},
      {"buttons together and apart",
       {press(1), press(2), release(1), pump(0), pump(0.01), pump(0.03), pump(0.06), pump(0.06)},
       " b1 | | b3 | | b2"},
      {"a change after a long quiet is handed on at once",
       {press(1), pump(0), pump(1), release(1), pump(2)},
       " b1 | | b0"},
      {"a sleep that overran its end does not count towards the hold (a tap's release during it)",
       {press(1), pump(0), overslept(0.001, 0.085), release(1), pump(0.085), pump(0.09), pump(0.1),
        pump(0.108), pump(0.11)},
       " b1 | | | | | b0"},
      {"an overrun after the hold has run changes nothing",
       {press(1), pump(0), pump(0.01), overslept(0.03, 0.2), release(1), pump(0.2)},
       " b1 | | b0"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.steps), c.handed_on) << c.name;
}

TEST(ButtonPacing, FocusLossLetsGoOfHeldButtons) {
  // The pumps are a second apart, so the hold has run out each time and only the two-pump rule
  // spaces the changes. A button let go by the focus loss is remembered so that its late release
  // can be swallowed. focus_returned(0, 1), up everywhere but still down for the host, turns the
  // lone release into a whole click: b1 at pump 4, b0 at pump 6.
  const Case cases[] = {
      {"held buttons are let go; their late release changes nothing",
       {press(1), press(4), pump(0), pump(1), pump(2), focus_lost(), pump(3), release(1), release(4), pump(4),
        pump(5)},
       " b1 | | b5 | | b0 |"},
      {"nothing held: nothing to let go", {focus_lost(), pump(0), release(1), pump(1)}, " | b0"},
      {"a press after the loss is a press again",
       {press(1), pump(0), focus_lost(), pump(1), pump(2), press(1), pump(3), pump(4)},
       " b1 | | b0 | | b1"},
      {"the release went elsewhere and the host swallows the next press: the release is the whole click",
       {press(1), pump(0), focus_lost(), pump(1), pump(2), focus_returned(0, 1), release(1), pump(3), pump(4),
        pump(5), pump(6)},
       " b1 | | b0 | | b1 | | b0"},
      {"still held elsewhere on return: the release that comes is the late one",
       {press(1), pump(0), focus_lost(), pump(1), pump(2), focus_returned(1, 1), release(1), pump(3),
        pump(4)},
       " b1 | | b0 | |"},
      {"released elsewhere, the host saw it too: its next click is an ordinary one",
       {press(1), pump(0), focus_lost(), pump(1), pump(2), focus_returned(0, 0), press(1), release(1),
        pump(3), pump(4), pump(5), pump(6)},
       " b1 | | b0 | | b1 | | b0"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.steps), c.handed_on) << c.name;
}

TEST(ButtonPacing, SaysWhenAHeldBackChangeIsDue) {
  ButtonPacing pacing;
  EXPECT_FALSE(pacing.change_due_s());
  pacing.move(1, 1);
  EXPECT_FALSE(pacing.change_due_s());  // a move is never held back
  pacing.press(1);
  pacing.release(1);
  pacing.take_due(10.0);
  ASSERT_TRUE(pacing.change_due_s());
  EXPECT_DOUBLE_EQ(*pacing.change_due_s(), 10.0 + ButtonPacing::kHold_s);
  pacing.take_due(11.0);
  // The first pump at 11 is past the hold but only one pump after the press; this second one hands
  // on the release.
  pacing.take_due(11.0);
  EXPECT_FALSE(pacing.change_due_s());
  EXPECT_FALSE(pacing.awaits_release_elsewhere());
  pacing.press(2);
  // No pump has handed on this press yet, but it already counts as held when the focus goes.
  pacing.focus_lost();
  EXPECT_TRUE(pacing.awaits_release_elsewhere());
  pacing.focus_returned(0, 0);
  EXPECT_FALSE(pacing.awaits_release_elsewhere());
}

}  // namespace
}  // namespace platform
