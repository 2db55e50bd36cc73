// Animated Xcursor files: all frames of a size together, sizes in the order asked, the
// delay in every image; read back from the smallest size that is an exact scaling.

#include <gtest/gtest.h>

#include "tests/glyphtool/test_support.h"
#include "tools/glyphtool/formats/ani_format.h"
#include "tools/glyphtool/formats/xcursor_animation.h"
#include "tools/glyphtool/formats/xcursor_images.h"

namespace glyphtool {
namespace {

// An Xcursor pixel is a colour with alpha and cannot say "invert what is below", so inverted
// pixels are removed first. Otherwise the shapes could not read back equal. The generator is
// passed by reference so that each call gives a new shape.
shape::CursorShape plain_random(std::mt19937& random) {
  return testing::without_inverted(testing::random_shape(random));
}

// The larger size is asked for first, so a writer that sorted the sizes would fail. Images 0 and 1
// are both frames at 40, images 2 and 3 both frames at 24.
TEST(XcursorAnimation, ImagesGoSizeBySizeEachFrameWithItsDelayAndHotSpot) {
  std::mt19937 random(21);
  const Animation frames = {{plain_random(random), 70}, {plain_random(random), 140}};
  const Result<DecodedXcursor> file = decode_xcursor_images(write_xcursor_animation(frames, {40, 24}));
  ASSERT_TRUE(file.has_value()) << file.error();
  ASSERT_EQ(file->images.size(), 4U);
  for (std::size_t i = 0; i < 4; ++i) {
    const XcursorImage& image = file->images[i];
    const Frame& frame = frames[i % 2];
    const std::uint32_t size = i < 2 ? 40 : 24;
    EXPECT_EQ(image.nominal_size, size);
    EXPECT_EQ(image.width, size);
    EXPECT_EQ(image.delay_ms, frame.delay_ms);
    // Plain integer division matches the size rule here only because 40/16 and 24/16 give whole or
    // half results: column offset 3 at 24 is 4.5 and becomes 4 either way. At size 28, offset 1 is
    // 1.75, where the rule gives 2 and this division 1.
    EXPECT_EQ(image.xhot, static_cast<std::uint32_t>((frame.shape.hotcol - 1) * static_cast<int>(size) / 16));
    EXPECT_EQ(image.yhot, static_cast<std::uint32_t>((frame.shape.hotrow - 1) * static_cast<int>(size) / 16));
  }
  // The file holds four images, yet two frames must come back, because the frames are taken from
  // one size only.
  const Result<Animation> read = read_xcursor_animation(write_xcursor_animation(frames, {40, 24}));
  ASSERT_TRUE(read.has_value()) << read.error();
  EXPECT_EQ((*read), frames);
}

// The sizes a command checks against its limit before writing are those of the files made.
TEST(XcursorAnimation, TheSizeWorkedOutBeforehandIsTheWrittenFilesAndTheAniFilesToo) {
  std::mt19937 random(5);
  const Animation one = still(plain_random(random));
  // An .ani file can hold one display time for all steps or a time for each, so its length may
  // depend on whether the delays differ. Both cases are tried.
  const Animation same_times = {{plain_random(random), 70}, {plain_random(random), 70}};
  const Animation other_times = {{plain_random(random), 70}, {plain_random(random), 140}, {one[0].shape, 9}};
  for (const Animation& frames : {one, same_times, other_times})
    for (const std::vector<int>& sizes : {std::vector<int>{16}, {24, 32, 48, 64, 96}, {17, 255}}) {
      EXPECT_EQ(xcursor_animation_bytes(frames, sizes), write_xcursor_animation(frames, sizes).size());
      EXPECT_EQ(ani_bytes(frames, sizes), write_ani(frames, sizes).size());
    }
}

TEST(XcursorAnimation, EncodedImagesDecodeToThemselves) {
  // The nominal size differs from the width, so mixing them up would show. The hot spot is the
  // last pixel inside the image, and the final three pixels have colour without alpha, which must
  // pass through unchanged.
  XcursorImage odd{30, 3, 2, 2, 1, 9, {0x80402010, 0, 0xFFFFFFFF, 1, 2, 3}};
  XcursorImage other{17, 1, 1, 0, 0, 0, {0x12345678}};
  const std::string bytes = encode_xcursor_images({odd, other});
  const Result<DecodedXcursor> back = decode_xcursor_images(bytes);
  ASSERT_TRUE(back.has_value()) << back.error();
  EXPECT_EQ(back->images, (std::vector<XcursorImage>{odd, other}));
  // The last image's pixels end the file, so every shorter prefix, the empty one included, lacks
  // something and must be refused.
  for (std::size_t n = 0; n < bytes.size(); ++n)
    EXPECT_FALSE(decode_xcursor_images(bytes.substr(0, n)).has_value());
  odd.xhot = 3;  // outside a 3-pixel-wide image
  EXPECT_NE(decode_xcursor_images(encode_xcursor_images({odd})).error().find("hot spot"), std::string::npos);
}

TEST(XcursorAnimation, TheSmallestExactSizeIsReadAndPicturesThatAreNoScalingAreRefused) {
  std::mt19937 random(22);
  const auto s = plain_random(random);
  // A 20-pixel image that is no scaling comes first; the 36 one is exact.
  XcursorImage noise{20, 20, 20, 0, 0, 0, std::vector<std::uint32_t>(400, 0)};
  // Every third pixel is black. At size 20, pixels 2 and 3 of row 0 both show column 2 of the
  // grid, but only pixel 3 is black, so no 16x16 shape scales to this picture.
  for (std::size_t p = 0; p < 400; p += 3) noise.pixels[p] = 0xFF000000;
  const Result<DecodedXcursor> exact = decode_xcursor_images(write_xcursor_animation(still(s), {36}));
  const Result<Animation> read = read_xcursor_animation(encode_xcursor_images({noise, exact->images[0]}));
  ASSERT_TRUE(read.has_value()) << read.error();
  EXPECT_EQ((*read), still(s));
  // Without the exact image there is no other size to fall back on, so the file is refused.
  EXPECT_FALSE(read_xcursor_animation(encode_xcursor_images({noise})).has_value());
}

}  // namespace
}  // namespace glyphtool
