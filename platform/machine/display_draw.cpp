// Lines, rectangles and pixel images on the graphics screen, in pixel and in world
// coordinates. Every write compares before it stores, so the change count rises only when
// the picture really changes.

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/machine/display.h"

namespace platform {

namespace {

bool on_screen(int x, int y) { return x >= 0 && x < kScreenWidthPx && y >= 0 && y < kScreenHeightPx; }

}  // namespace

// Callers may pass any coordinates: a point off the screen is dropped here, before an index is
// formed. The colour keeps its low four bits, so 17 is stored as 1.
void Display::set_pixel(int x, int y, int colour) {
  if (!graphics() || !on_screen(x, y)) return;
  std::uint8_t& p = pixels_[static_cast<std::size_t>(y * kScreenWidthPx + x)];
  const auto value = static_cast<std::uint8_t>(colour & 15);
  if (p == value) return;
  p = value;
  ++changes_;
}

// Each point goes through set_pixel, so a line that leaves the screen keeps its slope and only its
// visible part is stored. The steps outside are still walked one by one.
void Display::line_px(int x1, int y1, int x2, int y2, int colour) {
  // Bresenham from the first end to the second, both ends drawn.
  const int dx = std::abs(x2 - x1);
  // Negative, so one error term serves both axes. From (0,0) to (3,1), dx is 3, dy is -1 and error
  // starts at 2; the points drawn are (0,0), (1,0), (2,1) and (3,1).
  const int dy = -std::abs(y2 - y1);
  const int step_x = x1 < x2 ? 1 : -1;
  const int step_y = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  int x = x1;
  int y = y1;
  for (;;) {
    set_pixel(x, y, colour);
    if (x == x2 && y == y2) break;
    // Taken once for both tests, because the first may alter error. When both pass, the step is
    // diagonal.
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += step_x;
    }
    if (twice <= dx) {
      error += dx;
      y += step_y;
    }
  }
}

// Needs x1 <= x2 and a colour already cut to 0..15, and leaves the check for graphics mode to its
// callers. The change count rises at most once per span.
void Display::fill_span(int x1, int x2, int y, std::uint8_t colour) {
  if (y < 0 || y >= kScreenHeightPx) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, kScreenWidthPx - 1);
  if (x1 > x2) return;
  auto first = pixels_.begin() + y * kScreenWidthPx + x1;
  auto last = pixels_.begin() + y * kScreenWidthPx + x2 + 1;
  // Pixels before the first differing one already hold the colour, so the fill can start there.
  auto differs = std::find_if(first, last, [colour](std::uint8_t p) { return p != colour; });
  if (differs == last) return;
  std::fill(differs, last, colour);
  ++changes_;
}

void Display::rectangle_px(int x1, int y1, int x2, int y2, int colour) {
  if (!graphics()) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const auto value = static_cast<std::uint8_t>(colour & 15);
  fill_span(x1, x2, y1, value);
  fill_span(x1, x2, y2, value);
  // The corner rows are already drawn, so the sides run strictly between them; a rectangle one or
  // two rows high skips this loop.
  for (int y = y1 + 1; y < y2; ++y) {
    set_pixel(x1, y, colour);
    set_pixel(x2, y, colour);
  }
}

void Display::fill_px(int x1, int y1, int x2, int y2, int colour) {
  if (!graphics()) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const auto value = static_cast<std::uint8_t>(colour & 15);
  // Rows are clipped here and columns in fill_span, so a huge area costs no more than the screen's
  // height in passes.
  for (int y = std::max(y1, 0); y <= std::min(y2, kScreenHeightPx - 1); ++y) {
    fill_span(x1, x2, y, value);
  }
}

// The image keeps the full size asked for, with 0 where the area lies off the screen. For x from
// -2 to 1 the width is 4, and screen columns 0 and 1 land in image columns 2 and 3, so putting it
// back at x = -2 lines up.
Image Display::get_image_px(int x1, int y1, int x2, int y2) const {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  Image image;
  image.width_px = x2 - x1 + 1;
  image.height_px = y2 - y1 + 1;
  image.pixels.assign(static_cast<std::size_t>(image.width_px * image.height_px), 0);
  const int first_x = std::max(x1, 0);
  const int last_x = std::min(x2, kScreenWidthPx - 1);
  // Without this, an area wholly to the left or right would give the copy a reversed range.
  if (first_x > last_x) return image;
  for (int y = std::max(y1, 0); y <= std::min(y2, kScreenHeightPx - 1); ++y) {
    const auto from = pixels_.begin() + y * kScreenWidthPx;
    std::copy(from + first_x, from + last_x + 1,
              image.pixels.begin() + (y - y1) * image.width_px + (first_x - x1));
  }
  return image;
}

void Display::put_image_px(int x, int y, const Image& image, PutMode mode) {
  if (!graphics() || image.width_px <= 0 || image.height_px <= 0 ||
      image.pixels.size() < static_cast<std::size_t>(image.width_px * image.height_px)) {
    return;
  }
  const int first_x = std::max(x, 0);
  const int last_x = std::min(x + image.width_px, kScreenWidthPx);  // exclusive
  const int first_y = std::max(y, 0);
  const int last_y = std::min(y + image.height_px, kScreenHeightPx);
  if (first_x >= last_x || first_y >= last_y) return;
  bool changed = false;
  for (int row = first_y; row < last_y; ++row) {
    // Skips the clipped part of the image: at x = -3 with a width of 10, reading starts at image
    // column 3 and count is 7.
    const std::uint8_t* in = image.pixels.data() + (row - y) * image.width_px + (first_x - x);
    std::uint8_t* out = pixels_.data() + row * kScreenWidthPx + first_x;
    const int count = last_x - first_x;
    if (mode == PutMode::Xor) {
      for (int i = 0; i < count; ++i) {
        // Only four bits are flipped, so the screen stays within 0..15, and a second put at the
        // same place restores the picture.
        const auto bits = static_cast<std::uint8_t>(in[i] & 15);
        changed |= bits != 0;
        out[i] = static_cast<std::uint8_t>(out[i] ^ bits);
      }
    } else {
      if (std::equal(in, in + count, out)) continue;  // the usual restore of an unchanged area
      for (int i = 0; i < count; ++i) out[i] = static_cast<std::uint8_t>(in[i] & 15);
      changed = true;
    }
  }
  if (changed) ++changes_;
}

void Display::line_world(int x1, int y1, int x2, int y2, int colour) {
  const PixelPoint a = world_to_pixel(x1, y1);
  const PixelPoint b = world_to_pixel(x2, y2);
  line_px(a.x, a.y, b.x, b.y, colour);
}

// World corners may map to pixels in either order; rectangle_px sorts them.
void Display::rectangle_world(int x1, int y1, int x2, int y2, int colour) {
  const PixelPoint a = world_to_pixel(x1, y1);
  const PixelPoint b = world_to_pixel(x2, y2);
  rectangle_px(a.x, a.y, b.x, b.y, colour);
}

void Display::fill_world(int x1, int y1, int x2, int y2, int colour) {
  const PixelPoint a = world_to_pixel(x1, y1);
  const PixelPoint b = world_to_pixel(x2, y2);
  fill_px(a.x, a.y, b.x, b.y, colour);
}

Image Display::get_image_world(int x1, int y1, int x2, int y2) const {
  const PixelPoint a = world_to_pixel(x1, y1);
  const PixelPoint b = world_to_pixel(x2, y2);
  return get_image_px(a.x, a.y, b.x, b.y);
}

// Only the position is converted. It becomes the image's corner of lowest pixel x and y, and the
// size stays in pixels.
void Display::put_image_world(int x, int y, const Image& image, PutMode mode) {
  const PixelPoint at = world_to_pixel(x, y);
  put_image_px(at.x, at.y, image, mode);
}

}  // namespace platform
