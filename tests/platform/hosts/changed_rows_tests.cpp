// The band of rows a host draws again after a frame.

#include "platform/hosts/changed_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

std::vector<std::uint8_t> blank() { return std::vector<std::uint8_t>(Frame::kWidth * Frame::kHeight, 0); }

void mark(std::vector<std::uint8_t>& pixels, int x, int y) {
  // Any value other than blank()'s 0 makes the pixel differ. Rows lie one after another, so x, y
  // is found at y * width + x.
  pixels[static_cast<std::size_t>(y * Frame::kWidth + x)] = 9;
}

TEST(ChangedRows, TheBandFromTheFirstToTheLastChangedRow) {
  const std::vector<std::uint8_t> shown = blank();
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> changed;  // x, y
    int first;
    int last;
  };
  // Both ends belong to the band. The pixel at 639, 12 has index 12 * 640 + 639 = 8319, and 8320
  // already begins row 13, so a row worked out one pixel off shows here.
  const Case cases[] = {
      {"one pixel", {{320, 200}}, 200, 200},
      {"the first and the last pixel of the frame", {{0, 0}, {639, 479}}, 0, 479},
      {"two rows apart: every row between them too", {{5, 3}, {600, 470}}, 3, 470},
      {"the last pixel of a row", {{639, 12}}, 12, 12},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> now = blank();
    for (const auto& [x, y] : c.changed) mark(now, x, y);
    const RowBand band = changed_rows(Frame{now}, shown);
    EXPECT_FALSE(band.empty()) << c.name;
    EXPECT_EQ(band.first, c.first) << c.name;
    EXPECT_EQ(band.last, c.last) << c.name;
  }
}

TEST(ChangedRows, NothingChangedIsEmptyAndNothingShownIsEveryRow) {
  std::vector<std::uint8_t> now = blank();
  EXPECT_TRUE(changed_rows(Frame{now}, blank()).empty());
  // An empty picture means nothing is on the screen yet, so the whole frame counts as changed
  // although its pixels equal blank()'s.
  const RowBand first = changed_rows(Frame{now}, {});
  EXPECT_EQ(first.first, 0);
  EXPECT_EQ(first.last, Frame::kHeight - 1);
}

}  // namespace
}  // namespace platform
