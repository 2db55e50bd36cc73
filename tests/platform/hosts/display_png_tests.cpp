// Frames written as PNG files carry the palette's colours, pixel for pixel.

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/hosts/png_writer.h"
#include "platform/machine/palette.h"

namespace platform {
namespace {

// Reads an 8-bit RGB PNG back as 0xRRGGBB values; empty when the file is not one.
std::vector<std::uint32_t> read_rgb_png(const std::string& path, int& width, int& height) {
  png_image image{};
  // libpng's simplified reader needs the version set before the first call, and refuses the image
  // otherwise.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  // The size follows from the format as well as the width and height, so the format has to be set
  // first: three bytes a pixel here.
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return {};
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  std::vector<std::uint32_t> rgb;
  for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) {
    rgb.push_back(std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 | bytes[i + 2]);
  }
  return rgb;
}

TEST(PngWriter, EveryPaletteIndexBecomesItsColour) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("display_png_" + std::to_string(::getpid()) + ".png"))
          .string();
  // Index 12 fills the frame; the sixteen indices at the start of the top row and the odd pixels
  // in the two bottom corners would show up a flipped or shifted picture.
  std::vector<std::uint8_t> frame(640 * 480, 12);
  for (int i = 0; i < 16; ++i) frame[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  frame[479 * 640] = 15;  // bottom-left pixel
  frame.back() = 1;
  const auto written = write_png(path, frame, 640, 480);
  ASSERT_TRUE(written) << written.error();

  int width = 0;
  int height = 0;
  const std::vector<std::uint32_t> rgb = read_rgb_png(path, width, height);
  // The file goes before the assertions, since a failing ASSERT returns at once and would leave it
  // behind.
  std::filesystem::remove(path);
  ASSERT_EQ(width, 640);
  ASSERT_EQ(height, 480);
  ASSERT_EQ(rgb.size(), frame.size());
  for (std::size_t i = 0; i < frame.size(); ++i) {
    ASSERT_EQ(rgb[i], kPalette[frame[i]]) << "pixel " << i % 640 << "," << i / 640;
  }
  // The loop compares the file with the same table the frame is looked up in, so one colour is
  // also checked against a fixed value.
  EXPECT_EQ(kPalette[12], 0xFF5555u);
}

TEST(PngWriter, ReportsFailure) {
  const std::vector<std::uint8_t> frame(640 * 480, 0);
  EXPECT_EQ(write_png("no-such-directory/x.png", frame, 640, 480).error(),
            "no-such-directory/x.png: cannot write: No such file or directory");
  const std::string path = (std::filesystem::temp_directory_path() / "display_png_short.png").string();
  // 100 pixels cannot fill 640 x 480, so the size mismatch must be reported as an error.
  EXPECT_FALSE(write_png(path, std::vector<std::uint8_t>(100, 0), 640, 480));
}

}  // namespace
}  // namespace platform
