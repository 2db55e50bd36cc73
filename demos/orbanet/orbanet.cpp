/*
 * Fills one state record, probes the mouse driver, paints the graphics screen and installs the
 * pointer, then polls keyboard and mouse until ESC. On each pass the driver's registers become one
 * line of text, written through the BIOS text calls at the same cell, so it covers the line
 * before. The mouse routines keep nothing between calls. The pointer's words must be in the array
 * before mouse hands their address to the driver.
 */
#include "demos/orbanet/orbanet.h"

#include "platform/machine/machine.h"
#include "platform/machine/mouse_call.h"
#include "platform/machine/palette.h"

namespace orbanet {

namespace {

namespace function = platform::mouse_function;

// Pascal's Str(n, s) then Copy(s, 1, width): the decimal text cut to its first
// characters, never widened.
std::string cut(int number, std::size_t width) {
  std::string text = std::to_string(number);
  // A minus sign counts as a character: -100 cut to 3 gives "-10", and 1234 gives "123".
  if (text.size() > width) text.resize(width);
  return text;
}

// Blanks appended to a one- or two-character field so every field is three wide.
void pad(std::string& text) {
  // After this test a one-character text is already three long, so the next test passes it by.
  if (text.size() == 1) text += "  ";
  if (text.size() == 2) text += " ";
}

}  // namespace

void writeat(platform::Machine& machine, std::string_view text, std::uint8_t row, std::uint8_t col,
             std::uint8_t colour) {
  platform::Display& display = machine.display();
  display.bios_set_cursor(row, col);
  for (const char c : text.substr(0, kMaxText)) {
    display.bios_teletype(static_cast<std::uint8_t>(c), colour);
  }
}

void mouse_exists(platform::Machine& machine, std::int16_t /*mousestatus*/) {
  const platform::Registers r = platform::mouse_call(machine, function::kReset);
  // The reset answers in AX: FFFF, which is -1 as a signed word, means that a driver is there.
  if (static_cast<std::int16_t>(r.ax) != -1) {
    machine.display().console_write(" NO MOUSE PRESENT \n");
  }
}

void mouse(platform::Machine& machine, const std::uint16_t* cursloc, std::int16_t hotrow,
           std::int16_t hotcol) {
  // The driver takes the hot spot's column before its row, the reverse of this function's own
  // parameters.
  platform::mouse_call(machine, function::kGraphicsPointer, static_cast<std::uint16_t>(hotcol),
                       static_cast<std::uint16_t>(hotrow), 0, cursloc);
  platform::mouse_call(machine, function::kHorizontalRange, 0, 0, 640);
  platform::mouse_call(machine, function::kVerticalRange, 0, 0, 480);
  platform::mouse_call(machine, function::kShow);
}

void mousehide(platform::Machine& machine) { platform::mouse_call(machine, function::kHide); }

void mouseshow(platform::Machine& machine) { platform::mouse_call(machine, function::kShow); }

std::string readoutline(std::int16_t xloc, std::int16_t yloc, std::int16_t button) {
  std::string xtext = cut(xloc, 3);
  // The driver counts Y down from the top, the line counts it up from the bottom: 0 shows as 480
  // and 479 as 1. For x 7, y 240 and no button the line reads " X: 7   Y: 240 BUTTON: 0 ".
  std::string ytext = cut(480 - yloc, 3);
  pad(ytext);
  pad(xtext);
  const std::string buttontext = cut(button, 1);
  return " X: " + xtext + " Y: " + ytext + " BUTTON: " + buttontext + " ";
}

void mousebutton(platform::Machine& machine, std::int16_t xloc, std::int16_t yloc, std::int16_t button) {
  const platform::Registers r = platform::mouse_call(machine, function::kRead);
  // The arguments are overwritten before they are used, so what the caller passes has no effect
  // and its own variables stay unchanged.
  button = static_cast<std::int16_t>(r.bx);
  xloc = static_cast<std::int16_t>(r.cx);
  yloc = static_cast<std::int16_t>(r.dx);
  writeat(machine, readoutline(xloc, yloc, button), kReadoutRow, kReadoutColumn, kReadoutColour);
}

int run(platform::Machine& machine) {
  OrbanetState state;
  platform::Display& display = machine.display();

  state.driver = 9;
  state.mode = 2;
  state.hotrow = 0;
  state.hotcol = 0;
  state.inkey = 1;
  state.mousestatus = 0;
  state.title = "HIT <ESC> TO EXIT";
  // Words 0 to 15 are ANDed with the screen, words 16 to 31 XORed over it, one word a row with bit
  // 15 leftmost. In row 1, 8FFF and 2000 keep the background in column 0 and give black, white,
  // black in columns 1 to 3.
  state.cursor[0] = 0x9FFF;
  state.cursor[1] = 0x8FFF;
  state.cursor[2] = 0x87FF;
  state.cursor[3] = 0x83FF;
  state.cursor[4] = 0x81FF;
  state.cursor[5] = 0x80FF;
  state.cursor[6] = 0x807F;
  state.cursor[7] = 0x803F;
  state.cursor[8] = 0x801F;
  state.cursor[9] = 0x800F;
  state.cursor[10] = 0x80FF;
  state.cursor[11] = 0x887F;
  state.cursor[12] = 0xBC7F;
  state.cursor[13] = 0xFC3F;
  state.cursor[14] = 0xFE1F;
  state.cursor[15] = 0xFE0F;
  state.cursor[16] = 0x0000;
  state.cursor[17] = 0x2000;
  state.cursor[18] = 0x3000;
  state.cursor[19] = 0x3800;
  state.cursor[20] = 0x3C00;
  state.cursor[21] = 0x3E00;
  state.cursor[22] = 0x3F00;
  state.cursor[23] = 0x3F80;
  state.cursor[24] = 0x3FC0;
  state.cursor[25] = 0x3E00;
  state.cursor[26] = 0x3600;
  state.cursor[27] = 0x2300;
  state.cursor[28] = 0x0100;
  state.cursor[29] = 0x0180;
  state.cursor[30] = 0x00C0;
  state.cursor[31] = 0x0000;

  // Without a driver the message shows until the graphics screen replaces it, and the
  // program runs on without a pointer: the driver calls then do nothing.
  mouse_exists(machine, state.mousestatus);
  state.cursloc = state.cursor.data();
  // The kit loads no driver files here, so the directory is only passed along.
  display.initgraph(state.driver, state.mode, "c:\\gk\\BGI");
  // The BGI keeps the low four bits of a colour: 60 is light red, 63 white.
  display.setfillstyle(1, 60);
  display.bar(0, 0, 639, 479);
  display.setcolor(63);
  display.rectangle(0, 0, 639, 479);
  state.titlerow = 2;
  state.titlecol = 32;
  state.titlecolour = platform::colour::kWhite;
  writeat(machine, state.title, state.titlerow, state.titlecol, state.titlecolour);
  mouse(machine, state.cursloc, state.hotrow, state.hotcol);

  platform::Keyboard& keyboard = machine.keyboard();
  while (state.inkey != 27) {
    // getch waits for a key, so it is called only when one is there. After ESC one more read-out
    // is written before the loop test ends the program.
    if (keyboard.kbhit()) state.inkey = keyboard.getch();
    mousebutton(machine, state.xloc, state.yloc, state.button);
    if (state.inkey == 49) {
      mousehide(machine);
      // inkey keeps its value between passes; without this the pointer would be hidden again on
      // each pass until another key came.
      state.inkey = 0;
    }
    if (state.inkey == 50) {
      mouseshow(machine);
      state.inkey = 0;
    }
  }
  display.closegraph();
  return 0;
}

}  // namespace orbanet
