// The BIOS video services the programs call through int 10h: set cursor (02h), teletype
// write (0Eh) and write string (13h, write mode 0).

#include <algorithm>

#include "platform/machine/display.h"

namespace platform {

void Display::bios_set_cursor(int row0, int column0) {
  // The BIOS cursor and the text position are one: the hardware has a single cursor.
  row_ = std::clamp(row0 + 1, 1, rows());
  column_ = std::clamp(column0 + 1, 1, kColumns);
}

void Display::bios_char(std::uint8_t character, std::uint8_t attribute, bool keep_attribute) {
  switch (character) {
    case 7:  // BEL: the BIOS sounds the speaker; the picture does not change
      return;
    case 8:  // BS: one column back, never past column 1, nothing erased
      column_ = std::clamp(column_ - 1, 1, kColumns);
      return;
    case 10:  // LF: down one row, same column, scrolling at the bottom
      if (row_ < rows()) {
        ++row_;
      } else {
        scroll_up();
      }
      return;
    case 13:  // CR: back to column 1
      column_ = 1;
      return;
    default: break;
  }
  if (column_ > kColumns) new_line();
  if (graphics()) {
    // Bit 7 asks for XOR drawing of the glyph; otherwise the cell is redrawn whole, the
    // glyph in the colour and the rest black, as the BIOS does on planar screens.
    const bool xor_ink = (attribute & 0x80) != 0;
    draw_glyph(row_ - 1, column_ - 1, character, attribute & 15, xor_ink ? CellInk::Xor : CellInk::Opaque, 0);
  } else {
    const std::size_t index = static_cast<std::size_t>((row_ - 1) * kColumns + column_ - 1);
    set_cell(row_ - 1, column_ - 1, character, keep_attribute ? cells_[index].attribute : attribute);
  }
  ++column_;
  if (column_ > kColumns) new_line();
}

void Display::bios_teletype(std::uint8_t character, std::uint8_t colour) {
  bios_char(character, colour, true);
}

void Display::bios_write_string(int row0, int column0, std::uint8_t attribute, std::string_view text) {
  // Write mode 0 leaves the cursor where it was: the string runs on a borrowed position.
  if (row0 < 0 || row0 >= rows() || column0 < 0 || column0 >= kColumns) return;
  const int saved_row = row_;
  const int saved_column = column_;
  row_ = row0 + 1;
  column_ = column0 + 1;
  for (const char c : text) bios_char(static_cast<std::uint8_t>(c), attribute, false);
  row_ = saved_row;
  column_ = saved_column;
}

}  // namespace platform
