// The BGI-style graphics calls and the console (conio) text of the demonstrations.

#include <algorithm>

#include "platform/machine/display.h"

namespace platform {

void Display::initgraph(int& driver, int& mode, std::string_view /*directory*/) {
  // Only the VGA driver in its 640x480x16 mode exists here, so any request (including
  // autodetection) opens that one and reports it back, as the kit does.
  if (!graph_open_ && !graphics()) {
    saved_foreground_ = foreground_;
    saved_background_ = background_;
    saved_border_ = border_;
  }
  set_mode(ScreenMode::Graphics640x480);
  graph_open_ = true;
  driver = 9;
  mode = 2;
  fill_colour_ = colour::kWhite;
  line_colour_ = colour::kWhite;
}

void Display::closegraph() {
  // Back to the text mode in force before initgraph. A mode set clears the text screen;
  // the colours and the border come back.
  set_mode(ScreenMode::Text80x25);
  if (graph_open_) {
    set_text_colours(saved_foreground_, saved_background_, saved_border_);
    clear();
  }
  graph_open_ = false;
}

void Display::setfillstyle(int pattern, int colour) {
  // Only the solid fill is drawn as a pattern; the empty fill (0) paints in the background
  // colour, black. Other patterns fall back to solid.
  fill_colour_ = pattern == 0 ? 0 : (colour & 15);
}

void Display::bar(int left, int top, int right, int bottom) {
  fill_px(left, top, right, bottom, fill_colour_);
}

void Display::setcolor(int colour) { line_colour_ = colour & 15; }

void Display::rectangle(int left, int top, int right, int bottom) {
  rectangle_px(left, top, right, bottom, line_colour_);
}

void Display::gotoxy(int column, int row) {
  // Like conio, a position off the screen is ignored.
  if (column < 1 || column > kColumns || row < 1 || row > rows()) return;
  row_ = row;
  column_ = column;
}

void Display::console_write(std::string_view text) {
  // Console output goes through the text-mode translation: '\n' is CR LF.
  for (const char c : text) {
    switch (c) {
      case '\n': new_line(); break;
      case '\r': column_ = 1; break;
      case '\a': break;
      case '\b': column_ = std::clamp(column_ - 1, 1, kColumns); break;
      default:
        if (graphics()) {
          put_char_at_position(static_cast<std::uint8_t>(c), 15, 0, Wrap::Immediate);
        } else {
          put_char_at_position(static_cast<std::uint8_t>(c), foreground_, background_, Wrap::Immediate);
        }
        break;
    }
  }
}

}  // namespace platform
