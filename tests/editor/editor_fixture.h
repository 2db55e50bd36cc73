#pragma once
// Runs GLYPHWRANGLER headless on a script and reads its pictures back: pixels by world
// coordinates, text by glyph matching, and the driver's call log.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor.h"
#include "editor/grid_geometry.h"
#include "platform/machine/display.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/machine/screen_reader.h"
#include "tests/support/same_pixels.h"

namespace editor_test {

using Frame = std::vector<std::uint8_t>;
using test_support::same_pixels;

// A pixel of the edit box's outlines over a grid line and over the grid's background, as
// the editor draws them (tests of where the box is; the box's own look is tested apart).
inline constexpr int kBoxOnLine = editor::grid::kLineColour ^ editor::grid::kEditBoxColour;
inline constexpr int kBoxOnPaper = editor::grid::kPaperColour ^ editor::grid::kEditBoxColour;

// Parks the pointer in the top-right corner, away from every text and the grid, so
// pictures show the screen alone. Driver row 5 is world y 475. The driver's reset at
// start-up centres the pointer, so the park comes after it.
inline constexpr int kParkX = 630;
inline constexpr int kParkY = 5;

// Driver position of the centre of grid cell (r 1..16, bit b 0..15). World centre
// x = 110 + 20k, y = 430 - 20r; the driver row is 480 - y.
inline int cell_driver_x(int b) { return editor::grid::centre_x(15 - b); }
inline int cell_driver_y(int r) { return 480 - editor::grid::centre_y(r); }
inline std::string move_to_cell(int r, int b) {
  return "move " + std::to_string(cell_driver_x(b)) + " " + std::to_string(cell_driver_y(r)) + "\n";
}

// Past the title panel, with the pointer parked after the first passes of the loop.
inline std::string start_parked() {
  return "key ENTER\nwait 50\nmove " + std::to_string(kParkX) + " " + std::to_string(kParkY) + "\nwait 50\n";
}
// The same, `body`, and ESC to end the editor.
inline std::string editing(std::string_view body) {
  return start_parked() + std::string(body) + "\nwait 100\nkey ESC\n";
}

class EditorRun {
 public:
  explicit EditorRun(std::string_view script, platform::MachineOptions options = {})
      : session_(script, std::move(options)) {
    status_ = session_.run([](platform::Machine& m) { return editor::run(m); });
  }

  int status() const { return status_; }
  platform::Machine& machine() { return session_.machine(); }
  const std::vector<platform::DriverCall>& calls() { return machine().mouse().calls(); }

  const Frame& shot(std::string_view name) { return snapshot(name).frame; }
  // When a shot was taken, in virtual seconds.
  double shot_time_s(std::string_view name) { return snapshot(name).at_s; }

 private:
  const platform::Snapshot& snapshot(std::string_view name) {
    for (const platform::Snapshot& s : session_.host().snapshots()) {
      if (s.name == name) return s;
    }
    ADD_FAILURE() << "no shot named " << name;
    static const platform::Snapshot empty{"", 0, Frame(640 * 480, 0)};
    return empty;
  }

  platform::HeadlessSession session_;
  int status_ = -1;
};

inline std::uint8_t pixel(const Frame& frame, int px, int py) {
  return frame[static_cast<std::size_t>(py * 640 + px)];
}

// The colour at a world point.
inline std::uint8_t world_pixel(const Frame& frame, int x, int y) {
  const platform::PixelPoint p = platform::world_to_pixel(x, y);
  return pixel(frame, p.x, p.y);
}

// Every colour found in the pixels between two world corners (inclusive).
inline std::set<int> world_colours(const Frame& frame, int x1, int y1, int x2, int y2) {
  const platform::PixelPoint a = platform::world_to_pixel(x1, y1);
  const platform::PixelPoint b = platform::world_to_pixel(x2, y2);
  std::set<int> colours;
  for (int py = std::min(a.y, b.y); py <= std::max(a.y, b.y); ++py) {
    for (int px = std::min(a.x, b.x); px <= std::max(a.x, b.x); ++px) colours.insert(pixel(frame, px, py));
  }
  return colours;
}

// The colours of the inside of a grid cell, row r 1..16, bit b: the pixels strictly
// between its grid lines, less the ring next to them, where the edit box of a neighbouring
// cell lies. (The mapping squeezes 640 units into 639 pixels, so one column and one row of
// cells are a pixel narrower than the 19-pixel images drawn into them.)
inline std::set<int> cell_colours(const Frame& frame, int r, int b) {
  const int k = 15 - b;
  namespace grid = editor::grid;
  const platform::PixelPoint top_left = platform::world_to_pixel(grid::left_line(k), grid::top_line(r));
  const platform::PixelPoint bottom_right =
      platform::world_to_pixel(grid::left_line(k + 1), grid::top_line(r + 1));
  std::set<int> colours;
  for (int py = top_left.y + 2; py < bottom_right.y - 1; ++py) {
    for (int px = top_left.x + 2; px < bottom_right.x - 1; ++px) colours.insert(pixel(frame, px, py));
  }
  return colours;
}

inline std::string text(const Frame& frame, int row, int column, int length) {
  return platform::read_text(frame, row, column, length);
}
inline std::optional<std::uint8_t> ink(const Frame& frame, int row, int column) {
  return platform::cell_foreground(frame, row, column);
}

// The grid area's pixels, (98,98)-(422,422), grid_area_width() of them a row.
inline int grid_area_width() {
  namespace grid = editor::grid;
  return platform::world_to_pixel(grid::kAreaHigh, 0).x - platform::world_to_pixel(grid::kAreaLow, 0).x + 1;
}
inline Frame grid_area(const Frame& frame) {
  namespace grid = editor::grid;
  const platform::PixelPoint a = platform::world_to_pixel(grid::kAreaLow, grid::kAreaHigh);
  const platform::PixelPoint b = platform::world_to_pixel(grid::kAreaHigh, grid::kAreaLow);
  Frame area;
  for (int py = a.y; py <= b.y; ++py) {
    for (int px = a.x; px <= b.x; ++px) area.push_back(pixel(frame, px, py));
  }
  return area;
}

// Driver calls with a function number.
inline std::vector<platform::DriverCall> calls_of(const std::vector<platform::DriverCall>& calls,
                                                  int function) {
  std::vector<platform::DriverCall> found;
  for (const platform::DriverCall& c : calls) {
    if (c.ax == function) found.push_back(c);
  }
  return found;
}

// Text row of grid row r's hexadecimal values.
inline int table_row(int r) { return 5 + 3 * ((r - 1) / 2) + (r - 1) % 2; }

}  // namespace editor_test
