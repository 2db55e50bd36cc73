#pragma once
// tessaly: carries the arrow pointer as BASIC DATA text, reads it at start, installs it
// on the 640x480 graphics screen and reports the mouse position and buttons on every
// pass of its polling loop until ESC. "1" hides and "2" shows the pointer.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {
class Machine;
}

namespace tessaly {

// The DATA text of the shape: four lines of eight values, screen mask first.
extern const std::array<std::string_view, 4> kShapeData;

// The program-wide variables.
struct TessalyState {
  // 32 words in the driver's order (screen mask, then cursor mask), read from the DATA.
  std::array<std::int16_t, 32> shape{};
  // The last result of the key read: empty when no key was waiting, one character, or a
  // 0 and a scan code for a key without a character.
  std::string keytext;
  // Filled by every read-out: the button word, X, and Y counted upward from the bottom.
  std::int16_t button = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;
};

// Where the read-out fields start (row 14; columns 2, 10, 18) and how many cells each one
// is padded to, so a shorter number never leaves digits of a longer one standing.
inline constexpr int kReadoutRow = 14;
inline constexpr int kXColumn = 2;
inline constexpr int kYColumn = 10;
inline constexpr int kButtonColumn = 18;
inline constexpr std::size_t kXWidth = kYColumn - kXColumn;       // " X: 640 "
inline constexpr std::size_t kYWidth = kButtonColumn - kYColumn;  // " Y: 480 "
inline constexpr std::size_t kButtonWidth = 11;                   // " BUTTON: 7 "

// RESTORE, then READ of the 32 values into `shape`.
void readshape(TessalyState& state);
// Reset (its result unused), shape with hot spot 0, 0, ranges 0..640 and 0..480, show.
void setuppointer(platform::Machine& machine, std::span<const std::int16_t, 32> shape);
// Looks at the int 33h vector itself, without calling the driver: installed when the
// vector is not 0000:0000 and its handler does not begin with IRET.
bool driverinstalled(const platform::Machine& machine);
void mousehide(platform::Machine& machine);
void mouseshow(platform::Machine& machine);
// Reads position and buttons into the state and writes the three fields of row 14.
void readout(platform::Machine& machine, TessalyState& state);

// The whole program; returns the exit status.
int run(platform::Machine& machine);

}  // namespace tessaly
