#pragma once
// varnimo: carries the arrow pointer as a compiled C array, checks for the mouse driver,
// paints the graphics screen through the BGI-style calls, installs the pointer and shows
// the mouse position and buttons in one console line on every pass until ESC. "1" hides
// and "2" shows the pointer.

#include <array>
#include <cstdint>
#include <ostream>

namespace platform {
class Machine;
}

namespace varnimo {

// The program-wide variables, with their static initial values.
struct VarnimoState {
  int driver = 9;  // VGA
  int mode = 2;    // 640x480, 16 colours
  std::int16_t hotrow = 0;
  std::int16_t hotcol = 0;
  // Starting at 1, not 27, lets the loop begin.
  int inkey = 1;
  std::array<std::uint16_t, 32> cursor = {
      0x9fff, 0x8fff, 0x87ff, 0x83ff, 0x81ff, 0x80ff, 0x807f, 0x803f, 0x801f, 0x800f, 0x80ff,
      0x887f, 0xbc7f, 0xfc3f, 0xfe1f, 0xfe0f, 0x0000, 0x2000, 0x3000, 0x3800, 0x3c00, 0x3e00,
      0x3f00, 0x3f80, 0x3fc0, 0x3e00, 0x3600, 0x2300, 0x0100, 0x0180, 0x00c0, 0x0000,
  };
  const std::uint16_t* cursloc = cursor.data();
  std::int16_t mousestatus = 0;
  // Handed to mousebutton by value on every pass; they stay 0.
  std::int16_t xloc = 0;
  std::int16_t yloc = 0;
  std::int16_t button = 0;

  VarnimoState() = default;
  // cursloc points into this object's own array, so a copy must not share the pointer.
  VarnimoState(const VarnimoState&) = delete;
  VarnimoState& operator=(const VarnimoState&) = delete;
};

// The read-out position: column 3, row 14, counted from 1.
inline constexpr int kReadoutColumn = 3;
inline constexpr int kReadoutRow = 14;

// Reset; writes the status ("-1" or "0") at the console position, and without a driver
// two line ends and " NO MOUSE PRESENT!!! ". Returns the status.
std::int16_t mouse_exists(platform::Machine& machine, std::int16_t mousestatus);
// Shape with hot spot, ranges 0..640 and 0..480, show.
void mouse(platform::Machine& machine, const std::uint16_t* cursloc, std::int16_t hotrow,
           std::int16_t hotcol);
void mousehide(platform::Machine& machine);
void mouseshow(platform::Machine& machine);
// Writes " X: %3d  Y: %3d  BUTTON: %d  " at column 3, row 14; returns the button word.
std::int16_t mousebutton(platform::Machine& machine, std::int16_t xloc, std::int16_t yloc,
                         std::int16_t button);

// The whole program; the abnormal end's message goes to `error_output`.
int run(platform::Machine& machine, std::ostream& error_output);
// The program with the process's error output.
int run(platform::Machine& machine);

// Exit status of the C library's abnormal end (abort).
inline constexpr int kAbnormalEndStatus = 3;

}  // namespace varnimo
