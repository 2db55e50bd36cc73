#pragma once
// A plain picture: 8-bit red, green, blue and alpha per pixel, rows top to bottom.

#include <cstdint>
#include <vector>

namespace glyphtool {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // width * height, row by row

  RgbaImage() = default;
  RgbaImage(int w, int h, Rgba fill = {})
      : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill) {}
  Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// How a colour reads as a pointer pixel: alpha below half is transparent; of the rest,
// dark (luma below half) is black and light is white.
inline bool is_opaque(const Rgba& c) { return c.a >= 128; }
inline bool is_dark(const Rgba& c) { return 299 * c.r + 587 * c.g + 114 * c.b < 128 * 1000; }

}  // namespace glyphtool
