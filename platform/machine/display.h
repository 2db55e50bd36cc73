#pragma once
// The VGA-class display: the 640x480 16-colour graphics screen with 80x30 text cells of
// 8x16 pixels, and the 80x25 text screen with a colour pair per cell and a border colour.
// Also the BIOS video services and the BGI-style calls the demos use.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/machine/palette.h"

namespace platform {

enum class ScreenMode { Text80x25, Graphics640x480 };

// How put_image combines an image with the screen.
enum class PutMode { Xor, Copy };

inline constexpr int kScreenWidthPx = 640;
inline constexpr int kScreenHeightPx = 480;
inline constexpr int kCellWidthPx = 8;
inline constexpr int kCellHeightPx = 16;
inline constexpr int kGraphicsRows = 30;
inline constexpr int kTextRows = 25;
inline constexpr int kColumns = 80;

// A captured block of pixels (palette indices), row 0 at the top.
struct Image {
  int width_px = 0;
  int height_px = 0;
  std::vector<std::uint8_t> pixels;
};

struct PixelPoint {
  int x = 0;  // column, 0 at the left
  int y = 0;  // row, 0 at the top
};

// World coordinates: x 0..640 from the left, y 0..480 upward from the bottom. Column =
// x * 639 / 640 and row = 479 - y * 479 / 480, each to the nearest whole pixel.
PixelPoint world_to_pixel(int x, int y);

// One cell of the text screen.
struct TextCell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 0x07;  // background << 4 | foreground
};

class Display {
 public:
  Display();

  // --- Screen mode and text output (rows and columns counted from 1, as LOCATE) ---
  // Switches mode and clears the screen. The machine starts in the text mode.
  void set_mode(ScreenMode mode);
  ScreenMode mode() const { return mode_; }
  // Clears the screen (graphics: to black; text: blanks in the current colours) and
  // moves the text position to row 1, column 1.
  void clear();
  // Graphics: the one colour for text and drawing. Text screen: the foreground.
  void set_colour(int foreground);
  // Text screen: foreground, background and border (BASIC's COLOR f, b, border).
  void set_text_colours(int foreground, int background, int border);
  void locate(int row, int column);
  // Where the next character goes. After a character in column 80 that is column 1 of
  // the next row (the last row once the pending scroll has happened).
  int text_row() const { return column_ > kColumns ? std::min(row_ + 1, rows()) : row_; }
  int text_column() const { return column_ > kColumns ? 1 : column_; }
  // Writes text at the text position in the current colour, each character filling its
  // cell (graphics: glyph in the colour, the rest black). '\n' is a line end: column 1 of
  // the next row, scrolling the screen at the bottom. Writing past column 80 wraps.
  void print(std::string_view text);
  // Rows of text cells on the current screen: 30 (graphics) or 25 (text).
  int rows() const;

  // --- BIOS video services (int 10h); rows and columns counted from 0 ---
  void bios_set_cursor(int row0, int column0);  // function 02h
  // Function 13h, write mode 0, page 0: the string at a cell, cursor not moved. On the
  // graphics screen bit 7 of the attribute XORs the glyph's pixels onto the screen with
  // the low four bits as colour, leaving the other pixels; without it the glyph's pixels
  // take the colour and the rest of each cell becomes black.
  void bios_write_string(int row0, int column0, std::uint8_t attribute, std::string_view text);
  // Function 0Eh: one character at the cursor in a colour, advancing the cursor (CR, LF,
  // BEL and BS act as the BIOS does).
  void bios_teletype(std::uint8_t character, std::uint8_t colour);

  // --- Drawing in world coordinates (the editor) ---
  void line_world(int x1, int y1, int x2, int y2, int colour);
  void rectangle_world(int x1, int y1, int x2, int y2, int colour);  // outline
  void fill_world(int x1, int y1, int x2, int y2, int colour);       // filled
  // Captures the pixels between two world corners (inclusive, corners in any order);
  // pixels outside the screen read as 0.
  Image get_image_world(int x1, int y1, int x2, int y2) const;
  // Puts an image with its top-left pixel at a world point, clipped at the screen edges.
  void put_image_world(int x, int y, const Image& image, PutMode mode);

  // --- Drawing in pixel coordinates (x right, y down); clipped to the screen ---
  // All drawing, world or pixel, acts on the graphics screen only: on the text screen it
  // draws nothing, as the BIOS has no pixels to set there. Colours act by their low 4 bits.
  void set_pixel(int x, int y, int colour);
  void line_px(int x1, int y1, int x2, int y2, int colour);
  void rectangle_px(int x1, int y1, int x2, int y2, int colour);
  void fill_px(int x1, int y1, int x2, int y2, int colour);
  Image get_image_px(int x1, int y1, int x2, int y2) const;
  void put_image_px(int x, int y, const Image& image, PutMode mode);

  // --- BGI-style calls (pixel coordinates; colour numbers act by their low four bits) ---
  // Driver 9 (VGA), mode 2 (640x480x16). The directory is where a kit would look for
  // its driver files; ours loads none. Remembers the text mode in force for closegraph.
  void initgraph(int& driver, int& mode, std::string_view directory);
  void closegraph();
  void setfillstyle(int pattern, int colour);
  void bar(int left, int top, int right, int bottom);
  void setcolor(int colour);
  void rectangle(int left, int top, int right, int bottom);

  // --- Console text (conio): columns and rows counted from 1 ---
  void gotoxy(int column, int row);
  // Writes at the console position and advances it, in the console colour (15 on the
  // graphics screen, the current colours on the text screen).
  void console_write(std::string_view text);

  // --- Reading back (tests, compositing) ---
  std::uint8_t pixel(int x, int y) const { return pixels_[y * kScreenWidthPx + x]; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  TextCell text_cell(int row, int column) const;  // 1-based; text screen
  int border() const { return border_; }
  int colour() const { return foreground_; }
  // Draws what the screen shows into a 640x480 frame of palette indices, without the
  // mouse pointer: the framebuffer on the graphics screen; on the text screen the 640x400
  // cells in the middle, with the border colour in the 40 rows above and below.
  void render(std::uint8_t* frame) const;
  // Rises whenever a pixel or text cell really changes value (the frame must be redrawn).
  std::uint64_t change_count() const { return changes_; }

 private:
  // How a character is laid into a graphics cell.
  enum class CellInk { Opaque, Xor };
  // How the position moves past column 80: at once (BIOS, console), or only when the next
  // character comes (BASIC's PRINT, so a text may end in the last cell without scrolling).
  enum class Wrap { Immediate, Deferred };

  bool graphics() const { return mode_ == ScreenMode::Graphics640x480; }
  // Cells are 0-based here. Graphics: the glyph in `colour` (Opaque: rest in `cell_background`).
  void draw_glyph(int row0, int column0, std::uint8_t character, int colour, CellInk ink_mode,
                  int cell_background = 0);
  void set_cell(int row0, int column0, std::uint8_t character, std::uint8_t attribute);
  // Writes one character at the text position in the given colours and advances it.
  void put_char_at_position(std::uint8_t character, int foreground, int background, Wrap wrap);
  // One character through the BIOS at the text position, acting on CR, LF, BS and BEL.
  // Text screen: `keep_attribute` leaves the cell's colours (teletype) or sets them.
  void bios_char(std::uint8_t character, std::uint8_t attribute, bool keep_attribute);
  void new_line();   // column 1 of the next row, scrolling at the bottom
  void scroll_up();  // the whole screen up one text row
  void fill_span(int x1, int x2, int y, std::uint8_t colour);  // clipped, x1 <= x2
  std::uint8_t text_attribute() const {
    return static_cast<std::uint8_t>((background_ & 15) << 4 | (foreground_ & 15));
  }

  ScreenMode mode_ = ScreenMode::Text80x25;
  std::vector<std::uint8_t> pixels_;
  std::array<TextCell, kColumns * kTextRows> cells_{};
  int row_ = 1;
  int column_ = 1;  // 81 while a deferred wrap is pending
  int foreground_ = colour::kLightGrey;
  int background_ = colour::kBlack;
  int border_ = colour::kBlack;
  std::uint64_t changes_ = 0;

  // BGI state: fill and line colours, and the text screen initgraph left, for closegraph.
  int fill_colour_ = colour::kWhite;
  int line_colour_ = colour::kWhite;
  bool graph_open_ = false;
  int saved_foreground_ = colour::kLightGrey;
  int saved_background_ = colour::kBlack;
  int saved_border_ = colour::kBlack;
};

}  // namespace platform
