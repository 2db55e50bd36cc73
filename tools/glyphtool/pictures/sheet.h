#pragma once
// The preview sheet a theme maker looks at before shipping, the pointers as desktops will
// show them: one row per shape with its cursor name, then the shape at 1x, at 24 pixels
// (the uneven scaling desktops use by default, by the size rule of scaling.h) and at 4x,
// each on a light and on a dark background. The hot spot is marked by red ticks beside
// each picture (on its row and its column, at 24 on the pixel desktops take) and, at 4x,
// by a red outline of the hot pixel.

#include <string>
#include <vector>

#include "shape/cursor_shape.h"
#include "tools/glyphtool/formats/rgba_image.h"

namespace glyphtool {

struct SheetEntry {
  std::string label;
  shape::CursorShape shape;
};

// Where things are, in sheet pixels, so tests and people can find them.
struct SheetLayout {
  static constexpr int kMargin = 8;
  static constexpr int kCharWidth = 8;
  static constexpr int kCharHeight = 16;
  static constexpr int kRowHeight = 16 * 4 + 2 * kMargin;
  static constexpr int kPanels = 6;  // 1x, 24 px and 4x, each light then dark
  int label_chars = 0;               // the longest label

  int width() const;
  int height(std::size_t rows) const;
  // Top-left of the label and of each panel's picture (panel 0..3) in row `row`.
  int label_x() const { return kMargin; }
  int row_y(std::size_t row) const { return kMargin + static_cast<int>(row) * kRowHeight; }
  int panel_x(int panel) const;
  int panel_y(std::size_t row, int panel) const;
  // The picture's side in sheet pixels: 16, 24 or 64.
  static int side_of(int panel) { return panel < 2 ? 16 : panel < 4 ? 24 : 64; }
};

SheetLayout layout_for(const std::vector<SheetEntry>& entries);

// Labels are drawn in code page 437 glyphs; a longer one than 32 characters is cut to 31,
// and a 32nd, "»", shows that it was.
RgbaImage draw_sheet(const std::vector<SheetEntry>& entries);

}  // namespace glyphtool
