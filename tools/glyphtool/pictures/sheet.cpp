/*
 * Draws each entry as a row: the label in bitmap glyphs, then six small pictures copied into one
 * large image. The sheet's size and all positions come from a SheetLayout, which must be made from
 * the same entries that are drawn, because the longest label decides where the pictures start.
 * Labels are measured and drawn with the same limit, one character cell a byte, which keeps them
 * clear of the first picture.
 */
#include "tools/glyphtool/pictures/sheet.h"

#include <algorithm>

#include "font/font.h"
#include "tools/glyphtool/formats/hot_spot.h"
#include "tools/glyphtool/formats/scaling.h"
#include "tools/glyphtool/pictures/render.h"

namespace glyphtool {

namespace {

constexpr Rgba kSheet{0xC0, 0xC0, 0xC0, 255};
constexpr Rgba kInk{0x00, 0x00, 0x00, 255};
constexpr Rgba kMark{0xFF, 0x00, 0x00, 255};
constexpr std::size_t kLongestLabel = 32;
constexpr int kPanelGap = 16;   // between pictures, room for the ticks
constexpr int kTickLength = 3;  // red ticks stop one pixel short of the picture

constexpr std::uint8_t kCutMark = 0xAF;  // "»" in code page 437

// Sets only the glyph's ink and leaves the sheet colour around it; bit 7 of a glyph row is its
// leftmost pixel. The cast to an unsigned byte keeps characters above 127 from turning negative.
void draw_text(RgbaImage& sheet, int left, int top, std::string_view text) {
  for (std::size_t i = 0; i < std::min(text.size(), kLongestLabel); ++i) {
    // True at index 31 of a longer text; a label of exactly 32 characters keeps its last one.
    const bool cut = i + 1 == kLongestLabel && text.size() > kLongestLabel;
    const font::Glyph& glyph = font::glyph(cut ? kCutMark : static_cast<std::uint8_t>(text[i]));
    for (int y = 0; y < SheetLayout::kCharHeight; ++y)
      for (int x = 0; x < SheetLayout::kCharWidth; ++x)
        if ((glyph[static_cast<std::size_t>(y)] >> (7 - x) & 1U) != 0)
          sheet.at(left + static_cast<int>(i) * SheetLayout::kCharWidth + x, top + y) = kInk;
  }
}

void draw_picture(RgbaImage& sheet, int left, int top, const shape::CursorShape& shape, int side,
                  Background background) {
  // 4x is whole pixels with the hot pixel outlined; 1x and 24 are what the desktop draws.
  const ScaledShape scaled = scale_shape(shape, side);
  const RgbaImage picture =
      side == 64 ? render(shape, 4, background, HotMark::Outline) : render_scaled(scaled, background);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) sheet.at(left + x, top + y) = picture.at(x, y);
  if (!hot_spot_is_cell(shape)) return;
  // Ticks above and left of the picture point at the hot pixel's middle.
  const int along_x = left + scaled.hot.x + side / kSide / 2;
  // Half a shape pixel, in whole sheet pixels: 64 / 16 / 2 = 2 at 4x, but 0 at sides 16 and 24.
  const int along_y = top + scaled.hot.y + side / kSide / 2;
  for (int d = 2; d < 2 + kTickLength; ++d) {
    sheet.at(along_x, top - d) = kMark;
    sheet.at(left - d, along_y) = kMark;
  }
}

}  // namespace

// With a longest label of 5 characters the first picture starts at 8 + 40 + 16 = 64 and the last
// at 288, so the width is 288 + 64 + 8 = 360.
int SheetLayout::width() const { return panel_x(kPanels - 1) + side_of(kPanels - 1) + kMargin; }

int SheetLayout::height(std::size_t rows) const { return row_y(rows) + kMargin; }

int SheetLayout::panel_x(int panel) const {
  int x = kMargin + label_chars * kCharWidth + kPanelGap;
  for (int p = 0; p < panel; ++p) x += side_of(p) + kPanelGap;
  return x;
}

// The pictures of a row share a middle 36 pixels below its top: 4 + 32 for side 64, 24 + 12 for 24
// and 28 + 8 for 16. The tick above the largest then reaches exactly to the row's top.
int SheetLayout::panel_y(std::size_t row, int panel) const {
  return row_y(row) + (kRowHeight - 2 * kMargin - side_of(panel)) / 2 + kMargin / 2;
}

SheetLayout layout_for(const std::vector<SheetEntry>& entries) {
  SheetLayout layout;
  for (const SheetEntry& entry : entries)
    layout.label_chars =
        std::max(layout.label_chars, static_cast<int>(std::min(entry.label.size(), kLongestLabel)));
  return layout;
}

RgbaImage draw_sheet(const std::vector<SheetEntry>& entries) {
  const SheetLayout layout = layout_for(entries);
  // With no entries the sheet is still 16 pixels high, the two margins.
  RgbaImage sheet(layout.width(), layout.height(entries.size()), kSheet);
  for (std::size_t row = 0; row < entries.size(); ++row) {
    const SheetEntry& entry = entries[row];
    draw_text(sheet, layout.label_x(),
              layout.row_y(row) + (SheetLayout::kRowHeight - SheetLayout::kCharHeight) / 2, entry.label);
    for (int panel = 0; panel < SheetLayout::kPanels; ++panel)
      draw_picture(sheet, layout.panel_x(panel), layout.panel_y(row, panel), entry.shape,
                   SheetLayout::side_of(panel), panel % 2 == 0 ? Background::Light : Background::Dark);
  }
  return sheet;
}

}  // namespace glyphtool
