// A small program of the platform's own for the real-window tests and measurements. It
// paints a known picture, shows a 16x16 white square as the driver's pointer, and paints
// what input it received into boxes at fixed places:
//   background   blue (1); the top-left 16x16 pixels red (4), the bottom-right yellow (14)
//   key box      pixels 560..623 x 16..47: 'r' light red (12), 'g' light green (10),
//                'A' yellow (14), F1 light cyan (11), Ctrl+Home light magenta (13),
//                any other key light grey (7)
//   click box    pixels 560..623 x 64..95: black until a button is seen, then light green
//                (10) for the left button, light red (12) for the right one; each new
//                press flips the bottom half between white and the box colour
//   text         row 2: the last key's codes; row 3: the pointer position and buttons
// 'b' beeps (the key box turns light grey). ESC ends it with status 0, 'q' with status 3.

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/machine/machine.h"
#include "platform/runner/runner.h"

namespace {

using platform::Key;
using platform::Machine;
using platform::Registers;

constexpr std::array<std::uint16_t, 32> kSquarePointer = [] {
  std::array<std::uint16_t, 32> words{};
  for (int row = 0; row < 16; ++row) {
    words[static_cast<std::size_t>(row)] = 0x0000;       // screen mask: clear
    words[static_cast<std::size_t>(16 + row)] = 0xFFFF;  // cursor mask: all colour bits
  }
  return words;
}();

int key_colour(Key key) {
  if (key.ascii == 'r') return 12;
  if (key.ascii == 'g') return 10;
  if (key.ascii == 'A') return 14;
  if (key.ascii == 0 && key.scan == platform::scan::kF1) return 11;
  if (key.ascii == 0 && key.scan == platform::scan::kCtrlHome) return 13;
  return 7;
}

void write_at(Machine& machine, int row, const std::string& text) {
  machine.display().set_colour(15);
  machine.display().locate(row, 2);
  machine.display().print(text);
}

int probe(Machine& machine) {
  platform::Display& display = machine.display();
  display.set_mode(platform::ScreenMode::Graphics640x480);
  display.fill_px(0, 0, 639, 479, 1);
  display.fill_px(0, 0, 15, 15, 4);
  display.fill_px(624, 464, 639, 479, 14);
  display.fill_px(560, 16, 623, 47, 0);
  display.fill_px(560, 64, 623, 95, 0);

  Registers registers;
  registers.ax = 0;
  machine.int33(registers);
  registers = {};
  registers.ax = 9;
  registers.es_dx = kSquarePointer.data();
  machine.int33(registers);
  registers = {};
  registers.ax = 1;
  machine.int33(registers);

  int last_buttons = 0;
  int presses = 0;
  int last_x = -1, last_y = -1;
  for (;;) {
    if (const auto key = machine.keyboard().read_nowait()) {
      if (key->ascii == platform::kEsc) return 0;
      if (key->ascii == 'q') return 3;
      if (key->ascii == 'b') machine.speaker().beep();
      display.fill_px(560, 16, 623, 47, key_colour(*key));
      char text[40];
      std::snprintf(text, sizeof text, "KEY %3d %3d", key->ascii, key->scan);
      write_at(machine, 2, text);
    }
    registers = {};
    registers.ax = 3;
    machine.int33(registers);
    const int buttons = registers.bx;
    const int x = registers.cx;
    const int y = registers.dx;
    if (buttons != last_buttons || x != last_x || y != last_y) {
      const int pressed = buttons & ~last_buttons;
      if (pressed != 0) {
        ++presses;
        const int colour = (pressed & 1) != 0 ? 10 : 12;
        display.fill_px(560, 64, 623, 95, colour);
        display.fill_px(560, 80, 623, 95, presses % 2 == 1 ? 15 : colour);
      }
      char text[40];
      std::snprintf(text, sizeof text, "X %3d Y %3d B %d", x, y, buttons);
      write_at(machine, 3, text);
      last_buttons = buttons;
      last_x = x;
      last_y = y;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  return platform::run_program(argc, argv, {"glyph_probe", "a test picture that shows the input it gets"},
                               probe);
}
