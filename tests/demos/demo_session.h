#pragma once
// Runs a demonstration program headless with a script and keeps what tests look at: the
// exit status, the screenshots, the machine and the driver's call log.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hosts/headless/headless_host.h"
#include "platform/machine/machine.h"
#include "platform/machine/screen_reader.h"
#include "shape/cursor_shape.h"

namespace demos_test {

using Frame = std::vector<std::uint8_t>;
using Program = std::function<int(platform::Machine&)>;

inline constexpr int kLightRed = 12;
inline constexpr int kWhite = 15;

struct DemoRun {
  std::unique_ptr<platform::HeadlessSession> session;
  int status = -1;

  platform::Machine& machine() const { return session->machine(); }
  const platform::MouseDriver& mouse() const { return session->machine().mouse(); }

  // The screenshot of that name ("end" is taken when the program ends).
  const Frame& shot(std::string_view name) const {
    for (const platform::Snapshot& s : session->host().snapshots()) {
      if (s.name == name) return s.frame;
    }
    ADD_FAILURE() << "no screenshot named " << name;
    static const Frame none(640 * 480, 0);
    return none;
  }

  // The function numbers of the driver calls (reads are not logged), in order.
  std::vector<int> functions() const {
    std::vector<int> result;
    for (const platform::DriverCall& c : mouse().calls()) result.push_back(c.ax);
    return result;
  }
  int count(int function) const {
    const std::vector<int> all = functions();
    return static_cast<int>(std::count(all.begin(), all.end(), function));
  }
};

// The pointer at (400, 300) over the painted screen, shot as "screen".
inline constexpr std::string_view kInstallScript = "move 400 300\nwait 100\nshot screen\nkey ESC\n";
// With the pointer at (100, 100): "1" twice (shot "hidden" after the first), then "2" twice
// (shot "shown" after the second).
inline constexpr std::string_view kHideShowScript =
    "move 100 100\nwait 100\nkey 1\nwait 100\nshot hidden\n"
    "key 1\nwait 100\nkey 2\nwait 100\nkey 2\nwait 100\nshot shown\n"
    "key ESC\n";

// Keys in `keys_first` are in the key buffer before the program starts, for keys a script
// cannot name (two-part codes such as Alt+N).
inline DemoRun run_demo(const Program& program, std::string_view script,
                        platform::MachineOptions options = {},
                        const std::vector<platform::Key>& keys_first = {}) {
  DemoRun run;
  run.session = std::make_unique<platform::HeadlessSession>(script, options);
  for (const platform::Key& key : keys_first) run.session->machine().keyboard().push(key);
  run.status = run.session->run(program);
  return run;
}

inline std::uint8_t pixel(const Frame& frame, int x, int y) {
  return frame[static_cast<std::size_t>(y * 640 + x)];
}

// The colour at the centre of a text cell (row and column from 1).
inline std::uint8_t cell_centre(const Frame& frame, int row, int column) {
  return pixel(frame, (column - 1) * 8 + 4, (row - 1) * 16 + 8);
}

// The painted screen: light red inside a one-pixel white border. Checks the border all
// round and the pixels just inside it, away from where text and pointer may be.
inline void expect_painted_screen(const Frame& frame) {
  for (int x = 0; x < 640; ++x) {
    ASSERT_EQ(pixel(frame, x, 0), kWhite) << "top border at x " << x;
    ASSERT_EQ(pixel(frame, x, 479), kWhite) << "bottom border at x " << x;
  }
  for (int y = 0; y < 480; ++y) {
    ASSERT_EQ(pixel(frame, 0, y), kWhite) << "left border at y " << y;
    ASSERT_EQ(pixel(frame, 639, y), kWhite) << "right border at y " << y;
  }
  for (int x = 1; x < 639; ++x) {
    ASSERT_EQ(pixel(frame, x, 1), kLightRed) << "inside the top border at x " << x;
    ASSERT_EQ(pixel(frame, x, 478), kLightRed) << "inside the bottom border at x " << x;
  }
  for (int y = 1; y < 479; ++y) {
    ASSERT_EQ(pixel(frame, 1, y), kLightRed) << "inside the left border at y " << y;
    ASSERT_EQ(pixel(frame, 638, y), kLightRed) << "inside the right border at y " << y;
  }
}

// The title in white at a cell (row and column from 1), with the screen colour on either
// side of it.
inline void expect_title(const Frame& frame, int row, int column) {
  EXPECT_EQ(platform::read_text(frame, row, column, 17), "HIT <ESC> TO EXIT");
  EXPECT_EQ(platform::cell_foreground(frame, row, column), kWhite);
  EXPECT_EQ(cell_centre(frame, row, column - 1), kLightRed);
  EXPECT_EQ(cell_centre(frame, row, column + 17), kLightRed);
}

// Pointer pixel checks: with the hot spot at (x, y) the arrow's top row has black pixels
// one and two to the right of it.
inline bool arrow_tip_shown(const Frame& frame, int x, int y) {
  return pixel(frame, x + 1, y) == 0 && pixel(frame, x + 2, y) == 0;
}

// The pointer every demonstration installs: the built-in arrow's 32 words, hot spot 0, 0,
// ranges 0..640 and 0..480.
inline void expect_arrow_installed(const DemoRun& run) {
  const platform::MouseDriver& mouse = run.mouse();
  EXPECT_EQ(mouse.image(), shape::arrowshape);
  EXPECT_EQ(mouse.hot_x(), 0);
  EXPECT_EQ(mouse.hot_y(), 0);
  EXPECT_EQ(mouse.min_x(), 0);
  EXPECT_EQ(mouse.max_x(), 640);
  EXPECT_EQ(mouse.min_y(), 0);
  EXPECT_EQ(mouse.max_y(), 480);
}

// After kHideShowScript: the pointer gone at "hidden", back at "shown".
inline void expect_hidden_then_shown(const DemoRun& run) {
  EXPECT_FALSE(arrow_tip_shown(run.shot("hidden"), 100, 100));
  EXPECT_TRUE(arrow_tip_shown(run.shot("shown"), 100, 100));
}

}  // namespace demos_test
