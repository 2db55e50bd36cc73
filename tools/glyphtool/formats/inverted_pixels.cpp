/*
 * Replaces or counts the pixels that invert the screen: replacing goes through a grid of pixel
 * kinds and back to words, counting works on the mask bits directly.
 */
#include "tools/glyphtool/formats/inverted_pixels.h"

#include "tools/glyphtool/formats/pixel_grid.h"

namespace glyphtool {

Replaced replace_inverted(const shape::CursorShape& in, InvertedAs as) {
  const PixelKind instead = as == InvertedAs::White   ? PixelKind::White
                            : as == InvertedAs::Black ? PixelKind::Black
                                                      : PixelKind::Transparent;
  PixelGrid grid = grid_of(in.words);
  // Starts as a copy of the input, so the hot spot carries over and only the words change.
  Replaced out{in, 0};
  for (PixelKind& kind : grid.kinds)
    if (kind == PixelKind::Inverted) {
      kind = instead;
      ++out.count;
    }
  out.shape.words = words_of(grid);
  return out;
}

int count_inverted(const shape::ShapeWords& words) {
  int count = 0;
  for (int row = 0; row < shape::kRows; ++row) {
    // A pixel inverts when its bit is set in both the screen mask and the cursor mask.
    unsigned both = static_cast<unsigned>(words[static_cast<std::size_t>(shape::kScreenMaskFirst + row)] &
                                          words[static_cast<std::size_t>(shape::kCursorMaskFirst + row)]);
    // Each turn clears the lowest set bit: 0110 becomes 0100, then 0, which counts two.
    for (; both != 0; both &= both - 1) ++count;
  }
  return count;
}

std::string_view kind_name(InvertedAs as) {
  switch (as) {
    case InvertedAs::Black: return "black";
    case InvertedAs::White: return "white";
    case InvertedAs::Transparent: return "transparent";
  }
  return "black";
}

}  // namespace glyphtool
