#pragma once
// A shape drawn as a picture for people: every pixel a square of `scale` pixels over a
// background, inverted pixels showing the background inverted, the hot spot optionally
// outlined in red.

#include "shape/cursor_shape.h"
#include "tools/glyphtool/formats/rgba_image.h"
#include "tools/glyphtool/formats/scaling.h"

namespace glyphtool {

enum class Background { Checker, Light, Dark };
enum class HotMark { None, Outline };

inline constexpr int kDefaultScale = 8;
inline constexpr int kLargestScale = 64;

// The background colour at a picture pixel (checker squares are one shape pixel wide).
Rgba background_at(Background background, int x, int y, int scale);

// Opaque picture, 16 * scale on a side. A hot spot that names no cell is not marked.
RgbaImage render(const shape::CursorShape& shape, int scale, Background background, HotMark mark);

// A shape drawn at a pointer size (scaling.h), one picture pixel a pixel, unmarked.
RgbaImage render_scaled(const ScaledShape& scaled, Background background);

}  // namespace glyphtool
