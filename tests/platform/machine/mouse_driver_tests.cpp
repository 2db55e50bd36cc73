/*
 * Exercises the mouse driver through its numbered calls, as a program would, while the test plays
 * the hardware by feeding positions and buttons to the machine. Both sides meet in the driver's
 * state: ranges clip the position, show and hide calls move a counter, and the pointer picture is
 * drawn only when that counter stands at 0. Drawing is checked by hand-worked pixels and against a
 * plain reference routine. A separate parameterised test repeats the calls on machines without a
 * driver.
 */
#include "platform/machine/mouse_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/machine/mouse_call.h"
#include "tests/platform/machine/fake_host.h"

namespace platform {
namespace {

using testing::FakeHost;

// Narrows to a 16-bit register. A negative value wraps, so -3 becomes 0xFFFD, which the driver
// reads back as -3 where it takes a signed hot spot.
std::uint16_t reg(int value) { return static_cast<std::uint16_t>(value); }

// The host is declared first because the machine is built on it, and the driver reference is taken
// from the finished machine.
struct MouseDriverTest : ::testing::Test {
  FakeHost host;
  Machine machine{host};
  MouseDriver& mouse = machine.mouse();
};

TEST_F(MouseDriverTest, ResetReportsTwoButtonsHidesAndCentres) {
  // Range, visibility and position are all disturbed first, so that the values checked below must
  // come from the reset.
  mouse_call(machine, 7, 0, 100);
  mouse_call(machine, 1);
  machine.mouse_driver_px(50, 400);
  const Registers r = mouse_call(machine, 0);
  EXPECT_EQ(r.ax, 0xFFFF);
  EXPECT_EQ(r.bx, 3);
  EXPECT_EQ(mouse.visibility(), -1);
  EXPECT_FALSE(mouse.visible());
  EXPECT_EQ(mouse.x(), 320);
  EXPECT_EQ(mouse.y(), 240);
  EXPECT_EQ(mouse.min_x(), 0);
  EXPECT_EQ(mouse.max_x(), 639);
  EXPECT_EQ(mouse.min_y(), 0);
  EXPECT_EQ(mouse.max_y(), 479);
}

// The counter stops at 0, so surplus shows are lost, while hides add up without such a stop: after
// three hides from 0 it takes three shows to see the pointer again. The last step is a reset,
// which goes straight to -1.
TEST_F(MouseDriverTest, ShowCountsUpToVisibleAndHideNests) {
  // Starts hidden (-1). Each step: function, visibility after it.
  const std::vector<std::pair<int, int>> steps = {
      {1, 0}, {1, 0}, {1, 0}, {2, -1}, {2, -2}, {2, -3}, {1, -2}, {1, -1}, {1, 0}, {0, -1},
  };
  for (const auto& [function, expected] : steps) {
    mouse_call(machine, reg(function));
    EXPECT_EQ(mouse.visibility(), expected) << "after function " << function;
    EXPECT_EQ(mouse.visible(), expected == 0);
  }
}

TEST_F(MouseDriverTest, ReadReturnsButtonsAndPosition) {
  machine.mouse_driver_px(17, 33);
  machine.buttons(5);
  const Registers r = mouse_call(machine, 3);
  EXPECT_EQ(r.bx, 5);
  EXPECT_EQ(r.cx, 17);
  EXPECT_EQ(r.dx, 33);
}

TEST_F(MouseDriverTest, RangesClipThePositionAndAcceptReversedLimits) {
  machine.mouse_driver_px(600, 470);
  mouse_call(machine, 7, 0, 100, 500);
  mouse_call(machine, 8, 0, 450, 200);  // given the wrong way round
  EXPECT_EQ(mouse.min_x(), 100);
  EXPECT_EQ(mouse.max_x(), 500);
  EXPECT_EQ(mouse.min_y(), 200);
  EXPECT_EQ(mouse.max_y(), 450);
  // No movement came after the range calls: setting a range pulls the position in at once, here
  // from (600, 470) to (500, 450).
  EXPECT_EQ(mouse.x(), 500);
  EXPECT_EQ(mouse.y(), 450);

  machine.mouse_driver_px(-5, 0);
  EXPECT_EQ(mouse.x(), 100);
  EXPECT_EQ(mouse.y(), 200);

  // The demos' ranges: the limit 640 x 480 is reachable.
  mouse_call(machine, 7, 0, 0, 640);
  mouse_call(machine, 8, 0, 0, 480);
  machine.mouse_driver_px(9999, 9999);
  const Registers r = mouse_call(machine, 3);
  EXPECT_EQ(r.cx, 640);
  EXPECT_EQ(r.dx, 480);
}

// Screen pixels are stretched over the driver's range, so with a maximum of 640 the last pixel,
// 639, gives 640. Pixels off the screen count as the nearest edge: 5000 gives 640 and -3 gives 0.
TEST_F(MouseDriverTest, ScreenPixelsMapOntoTheWholeRange) {
  struct Case {
    int max_x, max_y, screen_x, screen_y, driver_x, driver_y;
  };
  const Case cases[] = {
      {639, 479, 0, 0, 0, 0},         {639, 479, 639, 479, 639, 479}, {639, 479, 320, 240, 320, 240},
      {640, 480, 639, 479, 640, 480}, {640, 480, 0, 0, 0, 0},         {640, 480, 5000, -3, 640, 0},
  };
  for (const Case& c : cases) {
    mouse_call(machine, 7, 0, 0, reg(c.max_x));
    mouse_call(machine, 8, 0, 0, reg(c.max_y));
    machine.mouse_screen_px(c.screen_x, c.screen_y);
    EXPECT_EQ(mouse.x(), c.driver_x) << c.screen_x << " with max " << c.max_x;
    EXPECT_EQ(mouse.y(), c.driver_y) << c.screen_y << " with max " << c.max_y;
  }
}

// A window's picture pixels go straight onto the range: at scale 2 every position of a
// 0..640 by 0..480 range is reached (screen pixels would skip one in each direction), as
// at any fitted size with as many pixels as positions, and at any size the first pixel is
// the minimum and the last the maximum.
TEST_F(MouseDriverTest, PicturePixelsReachEveryPositionAndBothEnds) {
  struct Case {
    int min, max, pixels;
    bool every_position;
  };
  const Case cases[] = {
      {0, 640, 1280, true},
      {0, 480, 960, true},
      {0, 639, 1280, true},
      {0, 640, 1920, true},
      {0, 640, 641, true},
      {100, 300, 640, true},
      {0, 640, 640, false},
      {0, 1279, 640, false},
      {0, 640, 320, false},
      // Fitted sizes: 1366x768 and 1920x1080 fullscreen, a 1000x750 window.
      {0, 640, 1024, true},
      {0, 480, 768, true},
      {0, 640, 1440, true},
      {0, 480, 1080, true},
      {0, 640, 1000, true},
      {0, 480, 750, true},
  };
  for (const Case& c : cases) {
    mouse_call(machine, 7, 0, reg(c.min), reg(c.max));
    mouse_call(machine, 8, 0, reg(c.min), reg(c.max));
    // One flag for each position, both ends included: 0..640 needs 641. The index is the position
    // less the minimum, so a range starting at 100 also begins at flag 0.
    std::vector<bool> reached(static_cast<std::size_t>(c.max - c.min + 1));
    int last = c.min;
    for (int px = 0; px < c.pixels; ++px) {
      // Both axes get the same pixel, size and range, so they must agree, and the checks on x
      // below hold for y too.
      machine.mouse_picture_px(px, px, c.pixels, c.pixels);
      ASSERT_EQ(mouse.x(), mouse.y());
      ASSERT_GE(mouse.x(), last) << "moving right never moves left";
      last = mouse.x();
      reached[static_cast<std::size_t>(mouse.x() - c.min)] = true;
    }
    EXPECT_TRUE(reached.front()) << c.pixels << " pixels onto " << c.min << ".." << c.max;
    EXPECT_TRUE(reached.back()) << c.pixels << " pixels onto " << c.min << ".." << c.max;
    const bool every = std::find(reached.begin(), reached.end(), false) == reached.end();
    // Fewer pixels than positions cannot reach them all: 640 pixels leave a gap in 0..640, while
    // 641 are just enough.
    EXPECT_EQ(every, c.every_position) << c.pixels << " pixels onto " << c.min << ".." << c.max;
    // Beyond the picture (over a bar) is its edge.
    machine.mouse_picture_px(-7, c.pixels + 9, c.pixels, c.pixels);
    // The horizontal pixel was before the picture and the vertical one past its end, so one call
    // tests both edges.
    EXPECT_EQ(mouse.x(), c.min);
    EXPECT_EQ(mouse.y(), c.max);
  }
}

TEST_F(MouseDriverTest, PicturePixelsAtTheScreensSizeMapAsScreenPixels) {
  for (const int max : {639, 640, 1000}) {
    mouse_call(machine, 7, 0, 0, reg(max));
    mouse_call(machine, 8, 0, 0, reg(max));
    for (int px = 0; px < 640; ++px) {
      // The row is scaled so that it runs from 0 to 479 while the column runs from 0 to 639,
      // covering both full ranges.
      machine.mouse_screen_px(px, px * 479 / 639);
      // Taken by value, because the next call moves the same mouse.
      const int screen_x = mouse.x(), screen_y = mouse.y();
      machine.mouse_picture_px(px, px * 479 / 639, 640, 480);
      ASSERT_EQ(mouse.x(), screen_x) << px << " with max " << max;
      ASSERT_EQ(mouse.y(), screen_y) << px << " with max " << max;
    }
  }
}

TEST_F(MouseDriverTest, SetPointerCopiesTheWordsAndSignedHotSpot) {
  std::array<std::uint16_t, 32> words{};
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = static_cast<std::uint16_t>(0x1111 * (i % 16));
  // The first hot spot word, 0xFFFF, is -1 as a signed number, which puts the hot spot left of the
  // image.
  mouse_call(machine, 9, 0xFFFF, 7, 0, words.data());
  // Kept before the caller's buffer is overwritten, to have something to compare the driver's copy
  // with.
  const auto taken = words;
  words.fill(0xABCD);  // the caller reuses its buffer; the driver keeps its copy
  EXPECT_EQ(mouse.image(), taken);
  EXPECT_EQ(mouse.hot_x(), -1);
  EXPECT_EQ(mouse.hot_y(), 7);
}

TEST_F(MouseDriverTest, LogsEveryCallButReads) {
  mouse_call(machine, 0);
  mouse_call(machine, 3);
  mouse_call(machine, 1);
  mouse_call(machine, 3);
  mouse_call(machine, 7, 0, 0, 640);
  // Five calls were made; the two reads only raise their own counter, so programs that poll do not
  // fill the log.
  ASSERT_EQ(mouse.calls().size(), 3u);
  EXPECT_EQ(mouse.calls()[0].ax, 0);
  EXPECT_EQ(mouse.calls()[1].ax, 1);
  EXPECT_EQ(mouse.calls()[2].ax, 7);
  EXPECT_EQ(mouse.calls()[2].dx, 640);
  EXPECT_EQ(mouse.read_count(), 2u);
}

// The parameter is the kind of interrupt vector the machine starts with; neither value used below
// installs a driver.
class NoDriverTest : public ::testing::TestWithParam<MouseVector> {};

TEST_P(NoDriverTest, EveryFunctionIsHarmless) {
  FakeHost host;
  Machine machine{host, MachineOptions{GetParam(), "."}};
  EXPECT_FALSE(machine.mouse().installed());
  machine.mouse_driver_px(100, 100);
  machine.buttons(3);

  // A zero in ax is how a program learns that there is no driver; with one the reset gives 0xFFFF.
  EXPECT_EQ(mouse_call(machine, 0).ax, 0);
  std::array<std::uint16_t, 32> words{};
  mouse_call(machine, 9, 4, 4, 0, words.data());
  mouse_call(machine, 7, 0, 10, 20);
  mouse_call(machine, 1);
  mouse_call(machine, 1);
  // The 77 and 88 are there to be overwritten: the read must return zeros, neither these arguments
  // nor the position and buttons fed in above.
  const Registers r = mouse_call(machine, 3, 0, 77, 88);
  EXPECT_EQ(r.bx, 0);
  EXPECT_EQ(r.cx, 0);
  EXPECT_EQ(r.dx, 0);

  // No pointer is ever drawn.
  std::vector<std::uint8_t> frame(640 * 480, 9);
  machine.mouse().composite(frame.data());
  EXPECT_EQ(std::count(frame.begin(), frame.end(), 9), 640 * 480);
}

INSTANTIATE_TEST_SUITE_P(Vectors, NoDriverTest, ::testing::Values(MouseVector::None, MouseVector::Iret));

// --- The pointer picture ---

// Screen colour 0b1010 under every pixel kind: mask 1 keeps the colour, mask 0 clears it,
// cursor 1 inverts all four bits.
TEST_F(MouseDriverTest, CompositeGivesTheFourPixelKinds) {
  // Words 0 to 15 are the screen mask and 16 to 31 the cursor mask, one word per row, with the
  // highest bit as the leftmost column.
  std::array<std::uint16_t, 32> words{};
  words[0] = 0xC000;            // columns 0, 1: screen mask 1
  words[16] = 0x4000 | 0x1000;  // column 1 and 3: cursor mask 1
  for (int row = 1; row < 16; ++row) words[static_cast<std::size_t>(row)] = 0xFFFF;  // transparent
  // Hot spot (2, 1) is the image pixel that lies on the mouse position, so the image starts two
  // columns left and one row above it.
  mouse_call(machine, 9, 2, 1, 0, words.data());
  mouse_call(machine, 1);
  machine.mouse_driver_px(102, 51);  // top-left of the image at (100, 50)

  std::vector<std::uint8_t> frame(640 * 480, 10);
  mouse.composite(frame.data());
  const auto at = [&](int x, int y) { return frame[static_cast<std::size_t>(y * 640 + x)]; };
  EXPECT_EQ(at(100, 50), 10);  // mask 1, cursor 0: screen shows through
  // All four bits flip: 1010 becomes 0101, so 10 turns into 5.
  EXPECT_EQ(at(101, 50), 5);   // mask 1, cursor 1: inverted
  EXPECT_EQ(at(102, 50), 0);   // mask 0, cursor 0: black
  EXPECT_EQ(at(103, 50), 15);  // mask 0, cursor 1: white
  EXPECT_EQ(at(115, 50), 0);   // last column of the block
  EXPECT_EQ(at(116, 50), 10);  // outside the block
  EXPECT_EQ(at(99, 50), 10);
  EXPECT_EQ(at(100, 49), 10);
  EXPECT_EQ(at(100, 51), 10);  // row 1 is transparent
}

TEST_F(MouseDriverTest, HiddenPointerIsNotDrawn) {
  std::array<std::uint16_t, 32> words{};  // an all-black block
  mouse_call(machine, 9, 0, 0, 0, words.data());
  std::vector<std::uint8_t> frame(640 * 480, 7);
  mouse.composite(frame.data());
  EXPECT_EQ(std::count(frame.begin(), frame.end(), 7), 640 * 480);
  mouse_call(machine, 1);
  mouse.composite(frame.data());
  // The block lies wholly on the screen, so exactly 16 by 16 pixels lose the background colour.
  EXPECT_EQ(std::count(frame.begin(), frame.end(), 7), 640 * 480 - 256);
}

TEST_F(MouseDriverTest, CompositeMatchesTheReferenceAtEveryEdge) {
  // The fixed seed makes a failure repeat with the same masks and background.
  std::mt19937 random(1234);
  std::uniform_int_distribution<int> word(0, 0xFFFF);
  std::uniform_int_distribution<int> colour(0, 15);
  std::vector<std::uint8_t> screen(640 * 480);
  for (auto& p : screen) p = static_cast<std::uint8_t>(colour(random));

  // Positions around every edge and corner, with hot spots inside and outside the block.
  const int xs[] = {0, 1, 7, 15, 16, 320, 624, 625, 630, 638, 639, 640};
  const int ys[] = {0, 1, 8, 15, 240, 464, 465, 470, 478, 479, 480};
  const int hots[] = {0, 5, 15, -3, 20};
  // The limits go one beyond the last pixel. With 639 and 479 the driver would clip positions 640
  // and 480, and the reference would draw at another place.
  mouse_call(machine, 7, 0, 0, 640);
  mouse_call(machine, 8, 0, 0, 480);
  mouse_call(machine, 1);
  int compared = 0;
  for (int hot : hots) {
    for (int x : xs) {
      for (int y : ys) {
        std::array<std::uint16_t, 32> words{};
        for (auto& w : words) w = static_cast<std::uint16_t>(word(random));
        // Halving rounds towards zero, so a hot spot of -3 goes with -1. The reference below gets
        // the same numbers as plain integers.
        mouse_call(machine, 9, reg(hot), reg(hot / 2), 0, words.data());
        machine.mouse_driver_px(x, y);
        // Both routines start from the same random screen, so a pixel wrongly touched or missed
        // shows up as a difference.
        std::vector<std::uint8_t> fast = screen;
        std::vector<std::uint8_t> slow = screen;
        mouse.composite(fast.data());
        composite_pointer_reference(words, x, y, hot, hot / 2, slow.data());
        ASSERT_EQ(fast, slow) << "x " << x << " y " << y << " hot " << hot;
        ++compared;
      }
    }
  }
  // Guards against loops that silently run short: 5 hot spots, 12 columns and 11 rows make 660
  // comparisons.
  EXPECT_EQ(compared, 5 * 12 * 11);
}

TEST(CompositeReference, ClipsAtTheRightAndBottomEdges) {
  std::array<std::uint16_t, 32> words{};  // all black
  std::vector<std::uint8_t> frame(640 * 480, 3);
  composite_pointer_reference(words, 636, 477, 0, 0, frame.data());
  // 4 columns by 3 rows remain on screen.
  EXPECT_EQ(std::count(frame.begin(), frame.end(), 0), 12);
  // These are the first and last visible pixels of the block. With the count of 12, they show that
  // the cut-off columns do not run on into the next row.
  EXPECT_EQ(frame[477 * 640 + 636], 0);
  EXPECT_EQ(frame[479 * 640 + 639], 0);
}

}  // namespace
}  // namespace platform
