// tessaly: the DATA reader, the shape it yields, the screen, the read-out fields, the keys
// and the missing-driver paths.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "demos/tessaly/data_reader.h"
#include "demos/tessaly/tessaly.h"
#include "demo_session.h"
#include "shape/cursor_shape.h"

namespace {

using demos_test::DemoRun;
using demos_test::run_demo;
using platform::Key;
using platform::MouseVector;
using platform::read_text;

std::vector<std::optional<std::int16_t>> read_all(std::span<const std::string_view> lines, int count) {
  tessaly::DataReader data{lines};
  data.restore();
  std::vector<std::optional<std::int16_t>> values;
  for (int i = 0; i < count; ++i) values.push_back(data.read());
  return values;
}

TEST(TessalyData, ReadsTheArrowInDriverOrderAndThenRunsOut) {
  tessaly::DataReader data{tessaly::kShapeData};
  data.restore();
  EXPECT_EQ(data.read(), std::int16_t{-24577});  // &h9fff
  EXPECT_EQ(data.read(), std::int16_t{-28673});  // &h8fff
  data.restore();
  for (int i = 0; i < 32; ++i) {
    const std::optional<std::int16_t> value = data.read();
    ASSERT_TRUE(value) << "value " << i;
    EXPECT_EQ(static_cast<std::uint16_t>(*value), shape::arrowshape[static_cast<std::size_t>(i)])
        << "value " << i;
  }
  EXPECT_EQ(data.read(), std::nullopt);
  data.restore();
  EXPECT_EQ(data.read(), std::int16_t{-24577});
}

TEST(TessalyData, TextIsFourLinesOfEightLowerCaseValues) {
  for (const std::string_view line : tessaly::kShapeData) {
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.front(), ' ') << line;
    int commas = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      EXPECT_FALSE(std::isupper(static_cast<unsigned char>(line[i]))) << line;
      if (line[i] == ',') {
        ++commas;
        EXPECT_EQ(line.substr(i, 4), ", &h") << line;
      }
    }
    EXPECT_EQ(commas, 7) << line;
  }
}

TEST(TessalyData, ReaderRules) {
  struct Case {
    std::vector<std::string_view> lines;
    std::vector<std::optional<std::int16_t>> expected;
  };
  const std::vector<Case> cases = {
      // Blanks before values, values across lines, empty lines passed over.
      {{" &h0001, &hFFFF", "", "\t12 ,  -3"}, {1, -1, 12, -3, std::nullopt}},
      // Something that is not a number stops the reading where it is.
      {{" 7, x, 8"}, {7, std::nullopt, std::nullopt}},
      {{" 7 8"}, {std::nullopt}},
      {{}, {std::nullopt}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read_all(c.lines, static_cast<int>(c.expected.size())), c.expected)
        << c.lines.size() << " lines starting " << (c.lines.empty() ? "" : c.lines[0]);
  }
}

TEST(Tessaly, InstallsTheArrowOnThePaintedScreen) {
  const DemoRun run = run_demo(tessaly::run, demos_test::kInstallScript);
  EXPECT_EQ(run.status, 0);
  // Reset, shape, ranges, show; then hidden around the drawing and shown again.
  EXPECT_EQ(run.functions(), (std::vector<int>{0, 9, 7, 8, 1, 2, 1}));
  demos_test::expect_arrow_installed(run);

  const demos_test::Frame& frame = run.shot("screen");
  demos_test::expect_painted_screen(frame);
  demos_test::expect_title(frame, 2, 32);
  EXPECT_TRUE(demos_test::arrow_tip_shown(frame, 400, 300));
}

// The read-out row from column 2: the X field (columns 2-9), Y (10-17), BUTTON (from 18).
TEST(Tessaly, ReadoutFields) {
  struct Case {
    const char* script;
    const char* x_field;
    const char* y_field;
    const char* button_field;
  };
  const Case cases[] = {
      {"move 0 0", " X: 0   ", " Y: 480 ", " BUTTON: 0 "},
      {"move 640 480", " X: 640 ", " Y: 0   ", " BUTTON: 0 "},
      {"move 0 479", " X: 0   ", " Y: 1   ", " BUTTON: 0 "},
      {"move 0 0\npress left+right", " X: 0   ", " Y: 480 ", " BUTTON: 3 "},
      {"move 0 0\npress middle", " X: 0   ", " Y: 480 ", " BUTTON: 4 "},
      // A shorter number covers every digit of the longer one before it.
      {"move 640 0\nwait 100\nmove 5 470", " X: 5   ", " Y: 10  ", " BUTTON: 0 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const DemoRun run = run_demo(tessaly::run, std::string(c.script) + "\nwait 100\nshot readout\nkey ESC\n");
    const demos_test::Frame& frame = run.shot("readout");
    EXPECT_EQ(read_text(frame, 14, 2, 8), c.x_field);
    EXPECT_EQ(read_text(frame, 14, 10, 8), c.y_field);
    EXPECT_EQ(read_text(frame, 14, 18, 11), c.button_field);
    // The fields start exactly at column 2: column 1 is still the painted screen.
    EXPECT_EQ(demos_test::cell_centre(frame, 14, 1), demos_test::kLightRed);
    EXPECT_EQ(platform::cell_foreground(frame, 14, 3), demos_test::kWhite);
    EXPECT_EQ(demos_test::cell_centre(frame, 14, 29), demos_test::kLightRed);
    EXPECT_EQ(run.status, 0);
  }
}

TEST(Tessaly, OneHidesAndTwoShowsWithOneDriverCallEach) {
  const DemoRun run = run_demo(tessaly::run, demos_test::kHideShowScript);
  EXPECT_EQ(run.functions(), (std::vector<int>{0, 9, 7, 8, 1, 2, 1, 2, 2, 1, 1}));
  demos_test::expect_hidden_then_shown(run);
  EXPECT_EQ(run.status, 0);
}

// A key read as a 0 and a scan code is one two-character key text: never "1", "2" or ESC,
// even when the scan code is 49, 50 or 27. One key a run, in the buffer at the start.
TEST(Tessaly, TwoPartKeysAndOtherKeysHaveNoEffect) {
  const Key keys[] = {{0, 49}, {0, 50}, {0, 27}, {0, 59}, {0, 72}, {'a', 30}, {'!', 2}};
  for (const Key& key : keys) {
    SCOPED_TRACE(testing::Message() << "key " << int{key.ascii} << ", " << int{key.scan});
    const DemoRun run = run_demo(tessaly::run, "wait 100\nkey ESC\n", {}, {key});
    EXPECT_EQ(run.functions(), (std::vector<int>{0, 9, 7, 8, 1, 2, 1}));
    EXPECT_EQ(run.status, 0);
    EXPECT_GT(run.mouse().read_count(), 0u);
  }
}

TEST(Tessaly, EscapeEndsBeforeThatPassReadout) {
  const DemoRun run = run_demo(tessaly::run, "key ESC\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.mouse().read_count(), 0u);
  // Nothing is done to the screen at the end.
  EXPECT_EQ(run.machine().display().mode(), platform::ScreenMode::Graphics640x480);
  // No read-out was written: row 14 is still the painted screen.
  EXPECT_EQ(demos_test::cell_centre(run.shot("end"), 14, 3), demos_test::kLightRed);
}

TEST(Tessaly, WithoutADriverTellsSoAndEnds) {
  for (const MouseVector vector : {MouseVector::None, MouseVector::Iret}) {
    SCOPED_TRACE(vector == MouseVector::None ? "vector 0000:0000" : "vector to an IRET");
    const DemoRun run = run_demo(tessaly::run, "wait 100\nkey ESC\n", {vector});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.mouse().read_count(), 0u);
    const demos_test::Frame& frame = run.shot("end");
    EXPECT_EQ(read_text(frame, 12, 30, 22), "Mouse Driver Not Found");
    EXPECT_EQ(platform::cell_foreground(frame, 12, 30), demos_test::kLightRed);
    // Nothing else is drawn: every pixel outside those cells is black.
    int others = 0;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        const bool message = y >= 11 * 16 && y < 12 * 16 && x >= 29 * 8 && x < 51 * 8;
        if (!message && demos_test::pixel(frame, x, y) != 0) ++others;
      }
    }
    EXPECT_EQ(others, 0);
  }
}

}  // namespace
