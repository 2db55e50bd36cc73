#include "shape/cursor_shape.h"

namespace shape {

PixelKind pixel_kind(const ShapeWords& words, int row, int column) {
  // Bit 15 is the leftmost pixel; the driver ANDs the screen with the screen mask and
  // XORs the cursor mask over the result, which gives the four kinds below.
  const auto bit = static_cast<unsigned>(15 - column);
  const bool screen_bit = ((words[kScreenMaskFirst + row] >> bit) & 1U) != 0;
  const bool cursor_bit = ((words[kCursorMaskFirst + row] >> bit) & 1U) != 0;
  if (screen_bit) return cursor_bit ? PixelKind::Inverted : PixelKind::Transparent;
  return cursor_bit ? PixelKind::White : PixelKind::Black;
}

// The two built-in shapes, eight words a line as they are usually written out.
// clang-format off
const ShapeWords arrowshape = {
    // screen mask, rows 0..15
    0x9FFF, 0x8FFF, 0x87FF, 0x83FF, 0x81FF, 0x80FF, 0x807F, 0x803F,
    0x801F, 0x800F, 0x80FF, 0x887F, 0xBC7F, 0xFC3F, 0xFE1F, 0xFE0F,
    // cursor mask, rows 0..15
    0x0000, 0x2000, 0x3000, 0x3800, 0x3C00, 0x3E00, 0x3F00, 0x3F80,
    0x3FC0, 0x3E00, 0x3600, 0x2300, 0x0100, 0x0180, 0x00C0, 0x0000,
};

const ShapeWords crossshape = {
    // screen mask, rows 0..15
    0xFC7F, 0xFC7F, 0xFC7F, 0xFC7F, 0xFC7F, 0xFC7F, 0x0001, 0x0001,
    0x0001, 0xFC7F, 0xFC7F, 0xFC7F, 0xFC7F, 0xFC7F, 0xFC7F, 0xFFFF,
    // cursor mask, rows 0..15
    0x0000, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x7FFC,
    0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0000, 0x0000,
};
// clang-format on

}  // namespace shape
