// Glyph matching on a palette-index picture: for each colour in a cell, the pixels not of
// that colour form a candidate glyph, looked up among the font's 256.

#include "platform/machine/screen_reader.h"

#include <array>
#include <bit>

#include "platform/machine/display.h"
#include "font/font.h"

namespace platform {

namespace {

struct CellMatch {
  std::uint8_t character = 0;
  std::uint8_t background = 0;
  std::optional<std::uint8_t> foreground;  // when the glyph pixels share one colour
};

// Lower is preferred when two readings are equally good: printable ASCII, then the upper
// half of the code page, then the control-code pictures, then 127 and 0.
int preference(int code) {
  // The tests run in order and code 0 falls through to the end: 65 gives 0, 200 gives 1, 5 gives
  // 2, 127 gives 3 and 0 gives 4.
  if (code >= 32 && code <= 126) return 0;
  if (code >= 128) return 1;
  if (code >= 1 && code <= 31) return 2;
  return code == 127 ? 3 : 4;
}

int glyph_pixel_count(const font::Glyph& g) {
  int count = 0;
  for (const std::uint8_t bits : g) count += std::popcount(static_cast<unsigned>(bits));
  return count;
}

// Tries each colour present in the cell as the background and keeps the best font match; none when
// the cell is outside the picture or no glyph fits exactly. For row 2, column 3 and top_px 40, the
// cell starts at pixel row 56 and pixel column 16.
std::optional<CellMatch> match_cell(const std::vector<std::uint8_t>& frame, int row, int column, int top_px) {
  if (row < 1 || column < 1 || column > kColumns || top_px < 0) return std::nullopt;
  const int top = top_px + (row - 1) * kCellHeightPx;
  const int left = (column - 1) * kCellWidthPx;
  // Rows have no fixed upper limit; the picture's size sets it. With 640x480 pixels and top_px 0,
  // row 30 ends exactly at the last pixel row and row 31 is refused.
  if (static_cast<std::size_t>((top + kCellHeightPx) * kScreenWidthPx) > frame.size()) {
    return std::nullopt;
  }
  std::array<std::uint8_t, kCellWidthPx * kCellHeightPx> cell{};
  std::array<bool, 256> present{};
  for (int y = 0; y < kCellHeightPx; ++y) {
    for (int x = 0; x < kCellWidthPx; ++x) {
      const std::uint8_t p = frame[static_cast<std::size_t>((top + y) * kScreenWidthPx + left + x)];
      cell[static_cast<std::size_t>(y * kCellWidthPx + x)] = p;
      present[p] = true;
    }
  }

  std::optional<CellMatch> best;
  int best_pixels = 0;
  for (int b = 0; b < 256; ++b) {
    if (!present[static_cast<std::size_t>(b)]) continue;
    // The glyph this background would imply: every pixel not of colour b.
    font::Glyph implied{};
    for (int y = 0; y < kCellHeightPx; ++y) {
      unsigned bits = 0;
      for (int x = 0; x < kCellWidthPx; ++x) {
        // Bit 7 is the leftmost pixel, so x = 0 sets 0x80 and x = 7 sets 0x01, matching the font's
        // rows.
        if (cell[static_cast<std::size_t>(y * kCellWidthPx + x)] != b) bits |= 0x80U >> x;
      }
      implied[static_cast<std::size_t>(y)] = static_cast<std::uint8_t>(bits);
    }
    const int pixels = glyph_pixel_count(implied);
    for (int code = 0; code < 256; ++code) {
      if (font::glyph(static_cast<std::uint8_t>(code)) != implied) continue;
      // Fewer glyph pixels means a larger background, and preference() only settles ties. A full
      // tie keeps the earlier find, so the lower colour and then the lower code win. If codes 0
      // and 32 are both blank in the font, 0 is found first and 32 then replaces it.
      const bool better = !best || pixels < best_pixels ||
                          (pixels == best_pixels && preference(code) < preference(best->character));
      if (!better) continue;
      CellMatch match{static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(b), std::nullopt};
      for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == b) continue;
        if (!match.foreground) {
          match.foreground = cell[i];
        } else if (*match.foreground != cell[i]) {
          // The break matters: without it the next glyph pixel would find the foreground empty and
          // set it again, hiding the mix of colours.
          match.foreground = std::nullopt;
          break;
        }
      }
      best = match;
      best_pixels = pixels;
    }
  }
  return best;
}

}  // namespace

char read_cell(const std::vector<std::uint8_t>& frame, int row, int column, int top_px) {
  const std::optional<CellMatch> match = match_cell(frame, row, column, top_px);
  // A '?' may also be a real question mark in the cell. Codes from 128 up turn negative where char
  // is signed, so compare them as unsigned bytes.
  return match ? static_cast<char>(match->character) : '?';
}

std::string read_text(const std::vector<std::uint8_t>& frame, int row, int column, int length, int top_px) {
  std::string text;
  // Columns past the right edge give '?' and do not wrap to the next row, so the text keeps the
  // requested length; a length of 0 or less gives an empty string.
  for (int i = 0; i < length; ++i) text += read_cell(frame, row, column + i, top_px);
  return text;
}

std::optional<std::uint8_t> cell_foreground(const std::vector<std::uint8_t>& frame, int row, int column,
                                            int top_px) {
  const std::optional<CellMatch> match = match_cell(frame, row, column, top_px);
  // None has three causes the caller cannot tell apart here: no match, a blank cell, or glyph
  // pixels of several colours.
  return match ? match->foreground : std::nullopt;
}

std::optional<std::uint8_t> cell_background(const std::vector<std::uint8_t>& frame, int row, int column,
                                            int top_px) {
  const std::optional<CellMatch> match = match_cell(frame, row, column, top_px);
  if (!match) return std::nullopt;
  return match->background;
}

std::vector<std::uint8_t> rendered_frame(const Display& display) {
  std::vector<std::uint8_t> frame(static_cast<std::size_t>(kScreenWidthPx * kScreenHeightPx));
  display.render(frame.data());
  return frame;
}

// This offset must go with a frame rendered in the same mode, or the cell grid misses the glyphs.
int text_top_px(const Display& display) { return display.mode() == ScreenMode::Graphics640x480 ? 0 : 40; }

char read_cell(const Display& display, int row, int column) {
  return read_cell(rendered_frame(display), row, column, text_top_px(display));
}

std::string read_text(const Display& display, int row, int column, int length) {
  // Renders once for the whole string; calling the single-cell reader on the display would render
  // a full frame for each character.
  return read_text(rendered_frame(display), row, column, length, text_top_px(display));
}

std::optional<std::uint8_t> cell_foreground(const Display& display, int row, int column) {
  return cell_foreground(rendered_frame(display), row, column, text_top_px(display));
}

std::optional<std::uint8_t> cell_background(const Display& display, int row, int column) {
  return cell_background(rendered_frame(display), row, column, text_top_px(display));
}

}  // namespace platform
