#pragma once
// Text windows on the graphics screen: cells coloured whole (glyph in one colour on a
// solid background), framed boxes, a scrolling list to choose from, a message box.
// Rows and columns are text cells counted from 1 (80 x 30).

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Machine;
}

namespace editor {

// Frame characters of code page 437: double horizontal, single vertical line.
inline constexpr char kFullBlock = static_cast<char>(219);
inline constexpr char kFrameTopLeft = static_cast<char>(213);
inline constexpr char kFrameHorizontal = static_cast<char>(205);
inline constexpr char kFrameTopRight = static_cast<char>(184);
inline constexpr char kFrameBottomLeft = static_cast<char>(212);
inline constexpr char kFrameBottomRight = static_cast<char>(190);
inline constexpr char kFrameVertical = static_cast<char>(179);

// The text at (row, column) and the cells right of it: glyph pixels in `foreground`, every
// other pixel of those cells in `background`. The text position does not move.
void printat(platform::Machine& machine, std::string_view text, int row, int column, int foreground,
             int background);

// A box over rows top..bottom and columns left..right, its inside cleared to `background`.
void drawframe(platform::Machine& machine, int top, int left, int bottom, int right, int foreground,
               int background);

// Shows entries 1, 2, ... of `list` (entry 0 is never shown; the list ends at the first
// empty entry or at its end) in a framed window from (top, left), at most down to row
// `bottom`, and lets the user pick one with the cursor keys. Returns the chosen entry, or
// an empty text after ESC. `bottom` is reduced when the list is short. Up past the top of
// the list sounds 1500 Hz, Down past its end 500 Hz, each for a tenth of a tick.
std::string choosefromlist(platform::Machine& machine, const std::vector<std::string>& list, int foreground,
                           int background, int frame_foreground, int frame_background, int left, int top,
                           int& bottom);

// A one-line message in a magenta box over rows 14..16, columns 20..50. The caller pauses
// and restores the screen.
void showmessage(platform::Machine& machine, std::string_view text);

}  // namespace editor
