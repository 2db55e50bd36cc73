#pragma once
// orbanet: carries the arrow pointer as Pascal assignments, one per word, paints the
// graphics screen through the BGI-style calls, installs the pointer and shows the mouse
// position and buttons in one fixed-width line through the BIOS on every pass until ESC.
// "1" hides and "2" shows the pointer.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/machine/palette.h"

namespace platform {
class Machine;
}

namespace orbanet {

// The program-wide variables; the main program gives them their values when it starts.
struct OrbanetState {
  int driver = 0;
  int mode = 0;
  std::int16_t hotrow = 0;
  std::int16_t hotcol = 0;
  int inkey = 0;
  std::int16_t mousestatus = 0;
  // Handed to mousebutton by value; never assigned.
  std::int16_t xloc = 0;
  std::int16_t yloc = 0;
  std::int16_t button = 0;
  std::string title;  // at most 17 characters
  std::array<std::uint16_t, 32> cursor{};
  const std::uint16_t* cursloc = nullptr;
  std::uint8_t titlerow = 0;
  std::uint8_t titlecol = 0;
  std::uint8_t titlecolour = 0;

  OrbanetState() = default;
  // cursloc points into this object's own array, so a copy must not share the pointer.
  OrbanetState(const OrbanetState&) = delete;
  OrbanetState& operator=(const OrbanetState&) = delete;
};

// The read-out line: row 14, column 3, counted from 0, in white; always 25 characters.
inline constexpr std::uint8_t kReadoutRow = 14;
inline constexpr std::uint8_t kReadoutColumn = 3;
inline constexpr std::uint8_t kReadoutColour = platform::colour::kWhite;
inline constexpr std::size_t kReadoutLength = 25;

// A Pascal string holds at most this many characters.
inline constexpr std::size_t kMaxText = 255;

// BIOS set cursor on page 0 to `row`, `col` (from 0), then each character through the
// teletype service in `colour`.
void writeat(platform::Machine& machine, std::string_view text, std::uint8_t row, std::uint8_t col,
             std::uint8_t colour);
// Reset; without a driver " NO MOUSE PRESENT " and a line end on the text output. The
// program goes on either way.
void mouse_exists(platform::Machine& machine, std::int16_t mousestatus);
// Shape with hot spot, ranges 0..640 and 0..480, show.
void mouse(platform::Machine& machine, const std::uint16_t* cursloc, std::int16_t hotrow,
           std::int16_t hotcol);
void mousehide(platform::Machine& machine);
void mouseshow(platform::Machine& machine);
// The 25-character read-out line for a position and button word as the driver gives them.
std::string readoutline(std::int16_t xloc, std::int16_t yloc, std::int16_t button);
// Reads position and buttons and writes the read-out line.
void mousebutton(platform::Machine& machine, std::int16_t xloc, std::int16_t yloc, std::int16_t button);

// The whole program; returns the exit status.
int run(platform::Machine& machine);

}  // namespace orbanet
