/*
 * Converts shapes to and from PNG by way of a PixelGrid and an RgbaImage, leaving the byte format
 * to png_codec. Shapes are read through thresholds from at most 16x16 pixels, while
 * read_png_picture keeps the picture's own size and colours.
 */
#include "tools/glyphtool/formats/png_format.h"

#include "tools/glyphtool/formats/pixel_grid.h"
#include "tools/glyphtool/formats/png_codec.h"

namespace glyphtool {

std::string write_png(const shape::CursorShape& shape) {
  const PixelGrid grid = grid_of(shape.words);
  RgbaImage image(kSide, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      switch (grid.at(y, x)) {
        case PixelKind::Transparent: image.at(x, y) = {0, 0, 0, 0}; break;
        case PixelKind::White: image.at(x, y) = {255, 255, 255, 255}; break;
        case PixelKind::Black:
        case PixelKind::Inverted: image.at(x, y) = {0, 0, 0, 255}; break;
      }
    }
  Result<std::string> bytes = encode_png(image, PngAlpha::Keep);
  // A failed encoding comes back as an empty string, without its message.
  return bytes ? std::move(*bytes) : std::string();
}

Result<shape::CursorShape> read_png(std::string_view bytes, int* blended) {
  const Result<RgbaImage> png = decode_png(bytes, kSide);
  if (!png) return png.failure();
  const RgbaImage& image = *png;
  PixelGrid grid;
  // A smaller image leaves the rest of the grid untouched, so it must start out transparent.
  for (PixelKind& kind : grid.kinds) kind = PixelKind::Transparent;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const Rgba& c = image.at(x, y);
      const bool plain =
          c.a == 0 || (c.a == 255 && (c == Rgba{0, 0, 0, 255} || c == Rgba{255, 255, 255, 255}));
      // Adds to the caller's count without resetting it.
      if (blended != nullptr && !plain) ++*blended;
      // Alpha is tested first; an opaque grey of 127 gives luma 127000 and reads black, 128 gives
      // 128000 and reads white.
      grid.set(y, x,
               !is_opaque(c) ? PixelKind::Transparent
               : is_dark(c)  ? PixelKind::Black
                             : PixelKind::White);
    }
  shape::CursorShape shape;
  shape.words = words_of(grid);
  return shape;
}

Result<CursorPicture> read_png_picture(std::string_view bytes) {
  constexpr int kLargestPicture = 1024;
  Result<RgbaImage> png = decode_png(bytes, kLargestPicture);
  if (!png) return png.failure();
  return CursorPicture{std::move(*png), {}, std::nullopt};
}

}  // namespace glyphtool
