// Reads text cells back from a screenshot of a program's window, for the real-window
// tests: the picture is taken at the given scale from the given origin (where the
// 640x480 screen starts in the window), its colours mapped onto the 16-colour palette,
// and the cells matched against the glyphs.
// Usage: window_text FILE.png SCALE ORIGIN_X ORIGIN_Y ROW COLUMN LENGTH [TOP_PX]
// Prints the text; '?' stands for a cell that matches no glyph.

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/machine/palette.h"
#include "platform/machine/screen_reader.h"

namespace {

// The palette index of an RGB colour; colours not in the palette read as black.
std::uint8_t palette_index(std::uint32_t rgb) {
  for (std::size_t i = 0; i < platform::kPalette.size(); ++i) {
    if (platform::kPalette[i] == rgb) return static_cast<std::uint8_t>(i);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 8 && argc != 9) {
    std::fprintf(stderr,
                 "usage: window_text FILE.png SCALE ORIGIN_X ORIGIN_Y ROW COLUMN "
                 "LENGTH [TOP_PX]\n");
    return 2;
  }
  const int scale = std::atoi(argv[2]);
  const int origin_x = std::atoi(argv[3]);
  const int origin_y = std::atoi(argv[4]);
  const int row = std::atoi(argv[5]);
  const int column = std::atoi(argv[6]);
  const int length = std::atoi(argv[7]);
  const int top_px = argc == 9 ? std::atoi(argv[8]) : 0;
  if (scale < 1) return 2;

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, argv[1]) == 0) {
    std::fprintf(stderr, "window_text: cannot read %s\n", argv[1]);
    return 1;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
    std::fprintf(stderr, "window_text: cannot decode %s\n", argv[1]);
    return 1;
  }
  constexpr int kWidth = 640;
  constexpr int kHeight = 480;
  std::vector<std::uint8_t> frame(kWidth * kHeight, 0);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const long px = origin_x + static_cast<long>(x) * scale;
      const long py = origin_y + static_cast<long>(y) * scale;
      if (px < 0 || py < 0 || px >= static_cast<long>(image.width) || py >= static_cast<long>(image.height)) {
        continue;
      }
      const png_byte* p = &rgb[static_cast<std::size_t>((py * image.width + px) * 3)];
      frame[static_cast<std::size_t>(y * kWidth + x)] =
          palette_index(std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]);
    }
  }
  std::printf("%s\n", platform::read_text(frame, row, column, length, top_px).c_str());
  return 0;
}
