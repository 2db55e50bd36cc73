// Reads the 640x480 picture back from a screenshot of a window that shows it scaled to
// any size, for the real-window tests: each picture pixel is the palette colour nearest
// to the window pixel at its centre. It checks the sharp scaling on the way: every
// window pixel that no edge between picture pixels falls in must be exactly the palette
// colour of the picture pixel under it (only the pixel an edge falls in may be mixed),
// and every pixel outside the picture must be black.
// Usage: window_picture WINDOW.png X Y WIDTH HEIGHT OUT.png
// X Y WIDTH HEIGHT: where the picture is in the window. Status 1 with one line naming
// the first pixel that breaks the rule and how many do.

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/machine/palette.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

std::uint8_t nearest_index(std::uint32_t rgb) {
  long best = -1;
  std::uint8_t index = 0;
  for (std::size_t i = 0; i < platform::kPalette.size(); ++i) {
    long distance = 0;
    for (int shift : {0, 8, 16}) {
      const long d = static_cast<long>((rgb >> shift) & 255u) -
                     static_cast<long>((platform::kPalette[i] >> shift) & 255u);
      distance += d * d;
    }
    if (best < 0 || distance < best) best = distance, index = static_cast<std::uint8_t>(i);
  }
  return index;
}

// The picture pixel under window offset `at` of `size` window pixels, and whether an
// edge between picture pixels falls strictly inside that window pixel.
int under(long at, long size, long pixels, bool& holds_edge) {
  const long first = at * pixels / size;
  holds_edge = ((at + 1) * pixels - 1) / size != first;
  return static_cast<int>(first);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: window_picture WINDOW.png X Y WIDTH HEIGHT OUT.png\n");
    return 2;
  }
  const long origin_x = std::atol(argv[2]), origin_y = std::atol(argv[3]);
  const long width = std::atol(argv[4]), height = std::atol(argv[5]);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, argv[1]) == 0) {
    std::fprintf(stderr, "window_picture: cannot read %s\n", argv[1]);
    return 1;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
    std::fprintf(stderr, "window_picture: cannot decode %s\n", argv[1]);
    return 1;
  }
  const long image_w = image.width, image_h = image.height;
  if (width < 1 || height < 1 || origin_x < 0 || origin_y < 0 || origin_x + width > image_w ||
      origin_y + height > image_h) {
    std::fprintf(stderr, "window_picture: %ldx%ld+%ld+%ld is not inside the %ldx%ld window\n", width, height,
                 origin_x, origin_y, image_w, image_h);
    return 1;
  }
  const auto pixel = [&](long x, long y) {
    const png_byte* p = &rgb[static_cast<std::size_t>((y * image_w + x) * 3)];
    return std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
  };

  std::vector<std::uint8_t> frame(kWidth * kHeight);
  for (long y = 0; y < kHeight; ++y) {
    for (long x = 0; x < kWidth; ++x) {
      const long cx = origin_x + (2 * x + 1) * width / (2 * kWidth);
      const long cy = origin_y + (2 * y + 1) * height / (2 * kHeight);
      frame[static_cast<std::size_t>(y * kWidth + x)] = nearest_index(pixel(cx, cy));
    }
  }

  long wrong = 0;
  std::string first;
  for (long y = 0; y < image_h; ++y) {
    for (long x = 0; x < image_w; ++x) {
      const bool inside = x >= origin_x && x < origin_x + width && y >= origin_y && y < origin_y + height;
      std::uint32_t want = 0;
      if (inside) {
        bool edge_across = false, edge_down = false;
        const int fx = under(x - origin_x, width, kWidth, edge_across);
        const int fy = under(y - origin_y, height, kHeight, edge_down);
        if (edge_across || edge_down) continue;
        want = platform::kPalette[frame[static_cast<std::size_t>(fy * kWidth + fx)]];
      }
      if (pixel(x, y) == want) continue;
      if (wrong++ == 0) {
        char line[160];
        std::snprintf(line, sizeof line, "window pixel %ld,%ld is #%06X, not #%06X%s", x, y, pixel(x, y),
                      want, inside ? " (no edge falls in it)" : " (a bar)");
        first = line;
      }
    }
  }

  png_image out{};
  out.version = PNG_IMAGE_VERSION;
  out.width = kWidth;
  out.height = kHeight;
  out.format = PNG_FORMAT_RGB;
  std::vector<png_byte> out_rgb(static_cast<std::size_t>(kWidth * kHeight * 3));
  for (std::size_t i = 0; i < frame.size(); ++i) {
    const std::uint32_t colour = platform::kPalette[frame[i]];
    out_rgb[i * 3] = static_cast<png_byte>(colour >> 16);
    out_rgb[i * 3 + 1] = static_cast<png_byte>(colour >> 8);
    out_rgb[i * 3 + 2] = static_cast<png_byte>(colour);
  }
  if (png_image_write_to_file(&out, argv[6], 0, out_rgb.data(), 0, nullptr) == 0) {
    std::fprintf(stderr, "window_picture: cannot write %s\n", argv[6]);
    return 1;
  }
  if (wrong > 0) {
    std::fprintf(stderr, "window_picture: %s; %ld pixels break the rule\n", first.c_str(), wrong);
    return 1;
  }
  return 0;
}
