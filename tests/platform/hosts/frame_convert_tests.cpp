#include "platform/hosts/frame_convert.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform
