/*
 * Paints a shape pixel by pixel over a computed background. The background colour is worked out
 * for each picture pixel first, because an inverted pixel shows the opposite of what lies under
 * it. Every colour used has alpha 255, so the pictures are opaque. The hot-spot frame goes on
 * last, over finished pixels.
 */
#include "tools/glyphtool/pictures/render.h"

#include "tools/glyphtool/formats/hot_spot.h"
#include "tools/glyphtool/formats/pixel_grid.h"

namespace glyphtool {

namespace {

constexpr Rgba kCheckerLight{0xCC, 0xCC, 0xCC, 255};
constexpr Rgba kCheckerDark{0x99, 0x99, 0x99, 255};
constexpr Rgba kLight{0xF0, 0xF0, 0xF0, 255};
constexpr Rgba kDark{0x20, 0x20, 0x20, 255};
constexpr Rgba kMark{0xFF, 0x00, 0x00, 255};

// On the checker 0xCC becomes 0x33 and 0x99 becomes 0x66, so the squares still show through
// inverted pixels.
Rgba inverted(Rgba c) {
  return {static_cast<std::uint8_t>(255 - c.r), static_cast<std::uint8_t>(255 - c.g),
          static_cast<std::uint8_t>(255 - c.b), 255};
}

// A pixel of `kind` over `under`.
Rgba colour_of(PixelKind kind, Rgba under) {
  switch (kind) {
    case PixelKind::Transparent: return under;
    case PixelKind::Black: return {0, 0, 0, 255};
    case PixelKind::White: return {255, 255, 255, 255};
    case PixelKind::Inverted: return inverted(under);
  }
  return under;
}

}  // namespace

Rgba background_at(Background background, int x, int y, int scale) {
  switch (background) {
    case Background::Light: return kLight;
    case Background::Dark: return kDark;
    // At scale 8 the pixel (9, 0) lies in square 1 + 0, which is odd and so dark. `scale` must not
    // be 0 here.
    case Background::Checker: return ((x / scale + y / scale) % 2 == 0) ? kCheckerLight : kCheckerDark;
  }
  return kLight;
}

RgbaImage render(const shape::CursorShape& shape, int scale, Background background, HotMark mark) {
  const PixelGrid grid = grid_of(shape.words);
  const int side = kSide * scale;
  RgbaImage image(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      image.at(x, y) = colour_of(grid.at(y / scale, x / scale), background_at(background, x, y, scale));
    }
  if (mark == HotMark::Outline && hot_spot_is_cell(shape)) {
    // A one-pixel frame around the hot pixel's square; at scale 1 or 2 the square itself.
    const PixelOffset hot = hot_spot_offset(shape);
    for (int y = hot.y * scale; y < (hot.y + 1) * scale; ++y)
      for (int x = hot.x * scale; x < (hot.x + 1) * scale; ++x) {
        // At scale 8 a hot cell in column 3 covers x 24 to 31; 24 and 31 are edge, and the pixels
        // inside the frame keep their colours.
        const bool edge = x == hot.x * scale || y == hot.y * scale || x == (hot.x + 1) * scale - 1 ||
                          y == (hot.y + 1) * scale - 1;
        if (edge || scale < 3) image.at(x, y) = kMark;
      }
  }
  return image;
}

// The size must be at least 16, since a smaller one would hand the checker a scale of 0. Size 24
// gives 24 / 16 = 1, so its checker squares are one picture pixel wide.
RgbaImage render_scaled(const ScaledShape& scaled, Background background) {
  RgbaImage image(scaled.size, scaled.size);
  for (int y = 0; y < scaled.size; ++y)
    for (int x = 0; x < scaled.size; ++x)
      image.at(x, y) = colour_of(scaled.at(x, y), background_at(background, x, y, scaled.size / kSide));
  return image;
}

}  // namespace glyphtool
