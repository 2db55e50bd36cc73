#include "platform/hosts/frame_convert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace platform {
namespace {

TEST(FrameConvert, PaletteValues) {
  EXPECT_EQ(xrgb_of_index(0), 0xFF000000u);
  EXPECT_EQ(xrgb_of_index(1), 0xFF0000AAu);
  EXPECT_EQ(xrgb_of_index(6), 0xFFAA5500u);
  EXPECT_EQ(xrgb_of_index(12), 0xFFFF5555u);
  EXPECT_EQ(xrgb_of_index(15), 0xFFFFFFFFu);
  EXPECT_EQ(xrgb_of_index(0x1C), 0xFFFF5555u);  // only the low four bits count
}

TEST(FrameConvert, FastMatchesReferenceAtEveryScaleAndLeavesPaddingAlone) {
  constexpr int kWidth = 640;
  constexpr int kHeight = 480;
  std::vector<std::uint8_t> frame(kWidth * kHeight);
  std::mt19937 random(7);
  for (auto& pixel : frame) pixel = static_cast<std::uint8_t>(random() & 0x1F);
  for (int scale : {1, 2, 3}) {
    const std::size_t pitch = static_cast<std::size_t>(kWidth * scale + 5);
    const std::size_t size = pitch * static_cast<std::size_t>(kHeight * scale);
    constexpr std::uint32_t kUntouched = 0x12345678u;
    std::vector<std::uint32_t> fast(size, kUntouched);
    std::vector<std::uint32_t> slow(size, kUntouched);
    convert_frame(frame, kWidth, kHeight, scale, fast.data(), pitch);
    convert_frame_reference(frame, kWidth, kHeight, scale, slow.data(), pitch);
    ASSERT_EQ(fast, slow) << "scale " << scale;
    EXPECT_EQ(fast[pitch - 1], kUntouched);  // the padding past each row
    EXPECT_EQ(fast[0], xrgb_of_index(frame[0]));
    EXPECT_EQ(fast[pitch * static_cast<std::size_t>(scale) - 6], xrgb_of_index(frame[kWidth - 1]));
  }
}

// The sharp scaling at 2.25x (1920x1080 fullscreen): a window pixel that holds no edge
// of the frame's pixels is exactly the colour of the frame pixel under it; one that
// holds an edge is a mix of the colours on its sides. Drawing only the rows a change
// shows gives the same picture as drawing it all.
TEST(FrameConvert, SharpScalingKeepsPixelsAndRedrawsChangedRowsAlike) {
  constexpr int kWidth = 640;
  constexpr int kHeight = 480;
  const std::vector<ScaleTap> columns = sharp_taps(kWidth, 1440);
  const std::vector<ScaleTap> rows = sharp_taps(kHeight, 1080);
  std::vector<std::uint8_t> frame(kWidth * kHeight);
  std::mt19937 random(11);
  for (auto& pixel : frame) pixel = static_cast<std::uint8_t>(random() & 15);
  const std::size_t pitch = 1440 + 3;
  std::vector<std::uint32_t> window(pitch * 1080, 0x12345678u);
  convert_frame_sharp(frame, kWidth, columns, rows, 0, 1079, window.data(), pitch);
  const auto at = [&](std::size_t x, std::size_t y) { return window[y * pitch + x]; };
  int pure = 0;
  for (std::size_t y = 0; y < 1080; ++y) {
    for (std::size_t x = 0; x < 1440; ++x) {
      const ScaleTap across = columns[x], down = rows[y];
      const std::uint32_t seen = at(x, y);
      if (across.weight == 0 && down.weight == 0) {
        const std::size_t source = static_cast<std::size_t>(down.first * kWidth + across.first);
        ASSERT_EQ(seen, xrgb_of_index(frame[source])) << x << "," << y;
        ++pure;
      } else {
        // Each channel lies between the lowest and highest of the (up to) four mixed.
        for (int shift : {0, 8, 16}) {
          unsigned low = 255, high = 0;
          for (int dy = 0; dy <= (down.weight != 0 ? 1 : 0); ++dy) {
            for (int dx = 0; dx <= (across.weight != 0 ? 1 : 0); ++dx) {
              const std::size_t source =
                  static_cast<std::size_t>((down.first + dy) * kWidth + across.first + dx);
              const unsigned channel = (xrgb_of_index(frame[source]) >> shift) & 255u;
              low = std::min(low, channel);
              high = std::max(high, channel);
            }
          }
          const unsigned channel = (seen >> shift) & 255u;
          ASSERT_TRUE(channel >= low && channel <= high) << x << "," << y;
        }
      }
    }
    ASSERT_EQ(window[y * pitch + 1440], 0x12345678u);  // the padding past each row
  }
  EXPECT_EQ(pure, 1440 * 1080 * 4 / 9);  // a third of the columns and rows are blended

  // Rows 100..102 change: only the window rows showing them are drawn again.
  std::vector<std::uint8_t> changed = frame;
  for (std::size_t i = 100 * kWidth; i < 103 * kWidth; ++i)
    changed[i] = static_cast<std::uint8_t>(15 - frame[i]);
  const auto [from, to] = window_rows_showing(rows, 100, 102);
  EXPECT_TRUE(from >= 224 && from <= 225 && to >= 231 && to <= 232) << from << ".." << to;
  convert_frame_sharp(changed, kWidth, columns, rows, from, to, window.data(), pitch);
  std::vector<std::uint32_t> whole(pitch * 1080, 0x12345678u);
  convert_frame_sharp(changed, kWidth, columns, rows, 0, 1079, whole.data(), pitch);
  EXPECT_EQ(window, whole);
}

}  // namespace
}  // namespace platform
