/*
 * Converts between cursor shapes and Xcursor bytes. Writing hands the shape to the animation
 * writer as a still; reading picks one image from the table of contents, checks that it fits in
 * the bytes, and reduces it to a small grid of transparent, black and white pixels. Numbers from
 * the file are tested before they are used as offsets or sizes, and a failed test returns a
 * message instead of a shape.
 */
#include "tools/glyphtool/xcursor_format.h"

#include <algorithm>

#include "tools/glyphtool/byte_order.h"
#include "tools/glyphtool/hot_spot.h"
#include "tools/glyphtool/pixel_grid.h"
#include "tools/glyphtool/xcursor_animation.h"

namespace glyphtool {

namespace {

constexpr std::uint32_t kImageType = 0xFFFD0002;
// These header sizes are minimums: the file states its own header lengths, and reading goes on
// from the stated length, so longer headers are accepted.
constexpr std::uint32_t kFileHeaderBytes = 16;
constexpr std::uint32_t kTocEntryBytes = 12;
constexpr std::uint32_t kImageHeaderBytes = 36;

}  // namespace

std::string write_xcursor(const shape::CursorShape& shape, const std::vector<int>& sizes) {
  return write_xcursor_animation(still(shape), sizes);
}

ReadResult read_xcursor(std::string_view bytes) {
  if (!bytes.starts_with("Xcur")) return ReadResult::fail("not an Xcursor file");
  const auto header = get_u32(bytes, 4);
  const auto count = get_u32(bytes, 12);
  if (!header || !count || *header < kFileHeaderBytes)
    return ReadResult::fail("the Xcursor header is cut short");

  struct Choice {
    std::uint32_t position = 0;
    std::uint32_t size = 0;
    bool found = false;
  } choice;
  // Lower is better: 16 gives 0, 32 gives 32, 48 gives 48, while 12 gives 0x10004 and 8 gives
  // 0x10008, so the closest smaller size comes first.
  const auto rank = [](std::uint32_t size) {
    // 16 first, then the other multiples of 16 by size, then smaller images.
    return size == 16 ? 0U : size % 16 == 0 ? size : 0x10000U + (16 - std::min<std::uint32_t>(size, 16));
  };
  // The count comes from the file, but an overlarge one can't run on: the first entry past the end
  // of the bytes returns an error.
  for (std::uint32_t i = 0; i < *count; ++i) {
    const std::size_t at = *header + static_cast<std::size_t>(kTocEntryBytes) * i;
    const auto type = get_u32(bytes, at);
    const auto subtype = get_u32(bytes, at + 4);
    const auto position = get_u32(bytes, at + 8);
    if (!type || !subtype || !position) return ReadResult::fail("the Xcursor table of contents is cut short");
    if (*type != kImageType || *subtype == 0) continue;
    // The strict comparison keeps the first of several images of equal size, so an animated cursor
    // yields its first frame.
    if (!choice.found || rank(*subtype) < rank(choice.size)) choice = {*position, *subtype, true};
  }
  if (!choice.found) return ReadResult::fail("the Xcursor file holds no image");

  const std::size_t at = choice.position;
  const auto width = get_u32(bytes, at + 16);
  const auto height = get_u32(bytes, at + 20);
  const auto hot_x = get_u32(bytes, at + 24);
  const auto hot_y = get_u32(bytes, at + 28);
  const auto image_header = get_u32(bytes, at);
  // Testing `hot_y` also covers width, height and `hot_x`, which lie before it in the header.
  if (!hot_y || !image_header || *image_header < kImageHeaderBytes)
    return ReadResult::fail("an Xcursor image header is cut short");
  if (*width == 0 || *height == 0 || *width > 0x7FFF || *height > 0x7FFF)
    return ReadResult::fail("an Xcursor image has no usable size");
  // The start is compared first so that the subtraction can't wrap. A 16x16 image needs 256
  // pixels, thus 1024 bytes from there.
  const std::size_t pixels_at = at + *image_header;
  if (pixels_at > bytes.size() || (bytes.size() - pixels_at) / 4 < static_cast<std::size_t>(*width) * *height)
    return ReadResult::fail("an Xcursor image is cut short");

  const bool scaled = *width == *height && *width % kSide == 0;
  if (!scaled && (*width > kSide || *height > kSide))
    return ReadResult::fail("the Xcursor image is " + std::to_string(*width) + "x" + std::to_string(*height) +
                            "; it must be 16x16, a whole multiple of it, or smaller");
  // A 48x48 image gets factor 3 and is sampled at 0, 3, 6 up to 45, the top left pixel of each
  // block. A smaller image, such as 12x10, gets factor 1 and leaves the rest of the grid
  // transparent.
  const std::uint32_t factor = scaled ? *width / kSide : 1;
  PixelGrid grid;
  for (PixelKind& kind : grid.kinds) kind = PixelKind::Transparent;
  for (std::uint32_t y = 0; y < std::min<std::uint32_t>(*height, kSide * factor); y += factor)
    for (std::uint32_t x = 0; x < std::min<std::uint32_t>(*width, kSide * factor); x += factor) {
      const std::uint32_t argb = *get_u32(bytes, pixels_at + 4 * (static_cast<std::size_t>(y) * *width + x));
      const std::uint32_t alpha = argb >> 24;
      // Colours are premultiplied by alpha; only opaque pixels count as coloured.
      const std::uint32_t luma =
          (299 * ((argb >> 16) & 0xFF) + 587 * ((argb >> 8) & 0xFF) + 114 * (argb & 0xFF));
      // The threshold shrinks with alpha to match the premultiplied colours. At alpha 255 it is
      // 128000, so grey 127 is black and 128 is white; at alpha 128 it is 64250, so 64 is black
      // and 65 is white.
      const PixelKind kind = alpha < 128                       ? PixelKind::Transparent
                             : luma < 128 * alpha * 1000 / 255 ? PixelKind::Black
                                                               : PixelKind::White;
      grid.set(static_cast<int>(y / factor), static_cast<int>(x / factor), kind);
    }
  if (*hot_x >= *width || *hot_y >= *height)
    return ReadResult::fail("the hot spot (x " + std::to_string(*hot_x) + ", y " + std::to_string(*hot_y) +
                            ") lies outside the Xcursor image");
  shape::CursorShape shape;
  shape.words = words_of(grid);
  // The hot spot is scaled down like the pixels, rounding down: (7, 5) in a 32x32 image becomes
  // (3, 2).
  set_hot_spot_from_offset(shape, {static_cast<int>(*hot_x / factor), static_cast<int>(*hot_y / factor)});
  return ReadResult::ok(shape);
}

}  // namespace glyphtool
