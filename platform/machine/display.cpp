// Screen modes, colours, the text position and BASIC-style text output, plus composing a
// frame from the graphics framebuffer or the text cells.

#include "platform/machine/display.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "font/font.h"

namespace platform {

namespace {

// Nearest whole value of numerator / denominator for a positive denominator, halves
// rounded up; floor division keeps it right for points left of or below the screen.
int round_div(int numerator, int denominator) {
  const int twice = 2 * numerator + denominator;
  const int scaled = 2 * denominator;
  int quotient = twice / scaled;
  if (twice % scaled != 0 && twice < 0) --quotient;
  return quotient;
}

constexpr int kTextTopPx = 40;  // 400 text lines centred in the 480-line frame

// For a glyph row byte, the 8 pixel bytes of the row as one word with 0xFF where the glyph
// is set (leftmost pixel first in memory), so a cell row is built with a few word
// operations instead of eight branches.
static_assert(std::endian::native == std::endian::little, "pixel words assume little-endian");
constexpr std::array<std::uint64_t, 256> make_row_masks() {
  std::array<std::uint64_t, 256> masks{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    for (unsigned x = 0; x < 8; ++x) {
      if ((bits >> (7 - x)) & 1U) masks[bits] |= std::uint64_t{0xFF} << (8 * x);
    }
  }
  return masks;
}
constexpr std::array<std::uint64_t, 256> kRowMasks = make_row_masks();
constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;

std::uint64_t load_row(const std::uint8_t* p) {
  std::uint64_t word = 0;
  std::memcpy(&word, p, sizeof word);
  return word;
}

void store_row(std::uint8_t* p, std::uint64_t word) { std::memcpy(p, &word, sizeof word); }

}  // namespace

PixelPoint world_to_pixel(int x, int y) {
  // column = x * 639 / 640 and row = 479 - y * 479 / 480, each to the nearest pixel.
  return PixelPoint{round_div(x * 639, 640), round_div(479 * 480 - y * 479, 480)};
}

Display::Display() : pixels_(static_cast<std::size_t>(kScreenWidthPx * kScreenHeightPx), 0) {
  cells_.fill(TextCell{' ', text_attribute()});
}

void Display::set_mode(ScreenMode mode) {
  // A BIOS mode set resets the colours to the mode's defaults and the border to black.
  mode_ = mode;
  foreground_ = graphics() ? colour::kWhite : colour::kLightGrey;
  background_ = colour::kBlack;
  border_ = colour::kBlack;
  std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
  cells_.fill(TextCell{' ', text_attribute()});
  row_ = 1;
  column_ = 1;
  ++changes_;
}

void Display::clear() {
  if (graphics()) {
    if (std::any_of(pixels_.begin(), pixels_.end(), [](std::uint8_t p) { return p != 0; })) {
      std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
      ++changes_;
    }
  } else {
    const TextCell blank{' ', text_attribute()};
    bool changed = false;
    for (TextCell& cell : cells_) {
      if (cell.character != blank.character || cell.attribute != blank.attribute) {
        cell = blank;
        changed = true;
      }
    }
    if (changed) ++changes_;
  }
  row_ = 1;
  column_ = 1;
}

void Display::set_colour(int foreground) { foreground_ = foreground & 15; }

void Display::set_text_colours(int foreground, int background, int border) {
  foreground_ = foreground & 15;
  background_ = background & 15;
  if ((border & 15) != border_) {
    border_ = border & 15;
    if (!graphics()) ++changes_;  // the border is part of the text-mode picture
  }
}

int Display::rows() const { return graphics() ? kGraphicsRows : kTextRows; }

void Display::locate(int row, int column) {
  // Out-of-range positions are held at the screen's edge rather than refused.
  row_ = std::clamp(row, 1, rows());
  column_ = std::clamp(column, 1, kColumns);
}

void Display::print(std::string_view text) {
  for (const char c : text) {
    if (c == '\n') {
      new_line();
    } else {
      // On the graphics screen the rest of the cell is black whatever the background.
      put_char_at_position(static_cast<std::uint8_t>(c), foreground_, graphics() ? 0 : background_,
                           Wrap::Deferred);
    }
  }
}

void Display::put_char_at_position(std::uint8_t character, int foreground, int background, Wrap wrap) {
  if (column_ > kColumns) new_line();  // the wrap a previous character left pending
  if (graphics()) {
    draw_glyph(row_ - 1, column_ - 1, character, foreground, CellInk::Opaque, background);
  } else {
    set_cell(row_ - 1, column_ - 1, character,
             static_cast<std::uint8_t>((background & 15) << 4 | (foreground & 15)));
  }
  ++column_;
  if (column_ > kColumns && wrap == Wrap::Immediate) new_line();
}

void Display::new_line() {
  column_ = 1;
  if (row_ < rows()) {
    ++row_;
  } else {
    row_ = rows();
    scroll_up();
  }
}

void Display::scroll_up() {
  if (graphics()) {
    const auto row_bytes = static_cast<std::ptrdiff_t>(kScreenWidthPx * kCellHeightPx);
    const bool changed =
        !std::equal(pixels_.begin() + row_bytes, pixels_.end(), pixels_.begin()) ||
        std::any_of(pixels_.end() - row_bytes, pixels_.end(), [](std::uint8_t p) { return p != 0; });
    if (!changed) return;
    std::copy(pixels_.begin() + row_bytes, pixels_.end(), pixels_.begin());
    std::fill(pixels_.end() - row_bytes, pixels_.end(), std::uint8_t{0});
  } else {
    const TextCell blank{' ', text_attribute()};
    bool changed = false;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      const TextCell next = i + kColumns < cells_.size() ? cells_[i + kColumns] : blank;
      if (cells_[i].character != next.character || cells_[i].attribute != next.attribute) {
        cells_[i] = next;
        changed = true;
      }
    }
    if (!changed) return;
  }
  ++changes_;
}

void Display::draw_glyph(int row0, int column0, std::uint8_t character, int colour, CellInk ink_mode,
                         int cell_background) {
  if (row0 < 0 || row0 >= kGraphicsRows || column0 < 0 || column0 >= kColumns) return;
  const font::Glyph& g = font::glyph(character);
  const std::uint64_t ink = kEveryByte * static_cast<std::uint64_t>(colour & 15);
  const std::uint64_t paper = kEveryByte * static_cast<std::uint64_t>(cell_background & 15);
  bool changed = false;
  std::uint8_t* line = pixels_.data() + (row0 * kCellHeightPx) * kScreenWidthPx + column0 * kCellWidthPx;
  for (int y = 0; y < kCellHeightPx; ++y, line += kScreenWidthPx) {
    const std::uint64_t mask = kRowMasks[g[static_cast<std::size_t>(y)]];
    const std::uint64_t old_row = load_row(line);
    const std::uint64_t new_row =
        ink_mode == CellInk::Opaque ? (ink & mask) | (paper & ~mask) : old_row ^ (ink & mask);
    if (new_row != old_row) {
      store_row(line, new_row);
      changed = true;
    }
  }
  if (changed) ++changes_;
}

void Display::set_cell(int row0, int column0, std::uint8_t character, std::uint8_t attribute) {
  if (row0 < 0 || row0 >= kTextRows || column0 < 0 || column0 >= kColumns) return;
  TextCell& cell = cells_[static_cast<std::size_t>(row0 * kColumns + column0)];
  if (cell.character == character && cell.attribute == attribute) return;
  cell = TextCell{character, attribute};
  ++changes_;
}

TextCell Display::text_cell(int row, int column) const {
  if (row < 1 || row > kTextRows || column < 1 || column > kColumns) return TextCell{};
  return cells_[static_cast<std::size_t>((row - 1) * kColumns + column - 1)];
}

void Display::render(std::uint8_t* frame) const {
  if (graphics()) {
    std::memcpy(frame, pixels_.data(), pixels_.size());
    return;
  }
  const auto border = static_cast<std::uint8_t>(border_);
  std::memset(frame, border, static_cast<std::size_t>(kScreenWidthPx * kTextTopPx));
  const int text_bottom_px = kTextTopPx + kTextRows * kCellHeightPx;
  std::memset(frame + text_bottom_px * kScreenWidthPx, border,
              static_cast<std::size_t>(kScreenWidthPx * (kScreenHeightPx - text_bottom_px)));
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const TextCell cell = cells_[static_cast<std::size_t>(row * kColumns + column)];
      const font::Glyph& g = font::glyph(cell.character);
      // No blinking: all four bits of the high nibble are the background colour.
      const std::uint64_t ink = kEveryByte * static_cast<std::uint64_t>(cell.attribute & 15);
      const std::uint64_t paper = kEveryByte * static_cast<std::uint64_t>(cell.attribute >> 4);
      std::uint8_t* out = frame + (kTextTopPx + row * kCellHeightPx) * kScreenWidthPx + column * kCellWidthPx;
      for (int y = 0; y < kCellHeightPx; ++y, out += kScreenWidthPx) {
        const std::uint64_t mask = kRowMasks[g[static_cast<std::size_t>(y)]];
        store_row(out, (ink & mask) | (paper & ~mask));
      }
    }
  }
}

}  // namespace platform
