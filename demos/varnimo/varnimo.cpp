/*
 * Resets the mouse driver and goes on only if it answers; otherwise it writes an abort message and
 * returns an error status while the graphics screen is still unopened. With a driver it opens and
 * paints that screen, installs the pointer and polls until ESC, rewriting the read-out on each
 * pass. Text goes through the display's console calls, which write at the cursor, so gotoxy has to
 * come before each placed line.
 */
#include "demos/varnimo/varnimo.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "platform/machine/machine.h"
#include "platform/machine/mouse_call.h"

namespace varnimo {

namespace {

namespace function = platform::mouse_function;

// The C library's abort(): its message on the error output, then exit status 3.
int abnormal_end(std::ostream& error_output) {
  error_output << "Abnormal program termination\r\n" << std::flush;
  // The status is returned, not passed to exit, so the caller unwinds normally and decides what to
  // do with it.
  return kAbnormalEndStatus;
}

}  // namespace

std::int16_t mouse_exists(platform::Machine& machine, std::int16_t /*mousestatus*/) {
  const platform::Registers r = platform::mouse_call(machine, function::kReset);
  // As a signed word the driver's FFFF is -1, which is also the number printed when a mouse is
  // there.
  const auto status = static_cast<std::int16_t>(r.ax);
  platform::Display& display = machine.display();
  display.console_write(std::to_string(status));
  if (status != -1) display.console_write("\n\n NO MOUSE PRESENT!!! ");
  return status;
}

void mouse(platform::Machine& machine, const std::uint16_t* cursloc, std::int16_t hotrow,
           std::int16_t hotcol) {
  // Column before row here, though the parameters come as row, then column.
  platform::mouse_call(machine, function::kGraphicsPointer, static_cast<std::uint16_t>(hotcol),
                       static_cast<std::uint16_t>(hotrow), 0, cursloc);
  platform::mouse_call(machine, function::kHorizontalRange, 0, 0, 640);
  platform::mouse_call(machine, function::kVerticalRange, 0, 0, 480);
  platform::mouse_call(machine, function::kShow);
}

void mousehide(platform::Machine& machine) { platform::mouse_call(machine, function::kHide); }

void mouseshow(platform::Machine& machine) { platform::mouse_call(machine, function::kShow); }

std::int16_t mousebutton(platform::Machine& machine, std::int16_t xloc, std::int16_t yloc,
                         std::int16_t button) {
  machine.display().gotoxy(kReadoutColumn, kReadoutRow);
  const platform::Registers r = platform::mouse_call(machine, function::kRead);
  button = static_cast<std::int16_t>(r.bx);
  xloc = static_cast<std::int16_t>(r.cx);
  yloc = static_cast<std::int16_t>(480 - static_cast<std::int16_t>(r.dx));
  // Widest case: three six-digit fields and the fixed text, well inside the buffer.
  char line[64];
  // Numbers stand to the right in three cells, so the line keeps its length as they change: x 7, y
  // 240 and no button give " X:   7  Y: 240  BUTTON: 0  ". %3d widens but does not cut.
  std::snprintf(line, sizeof line, " X: %3d  Y: %3d  BUTTON: %d  ", xloc, yloc, button);
  machine.display().console_write(line);
  return button;
}

int run(platform::Machine& machine, std::ostream& error_output) {
  VarnimoState state;
  platform::Display& display = machine.display();

  state.mousestatus = mouse_exists(machine, state.mousestatus);
  // The failure is reported to the machine before the return below ends the run.
  if (state.mousestatus != -1) machine.report_startup_failure("NO MOUSE PRESENT!!!");
  if (state.mousestatus != -1) return abnormal_end(error_output);
  // The kit loads no driver files here, so the directory is only passed along.
  display.initgraph(state.driver, state.mode, "..\\bgi");
  // The BGI keeps the low four bits of a colour: 60 is light red, 63 white.
  display.setfillstyle(1, 60);
  display.bar(0, 0, 639, 479);
  display.setcolor(63);
  display.rectangle(0, 0, 639, 479);
  display.gotoxy(32, 2);
  display.console_write("HIT <ESC> TO EXIT");
  mouse(machine, state.cursloc, state.hotrow, state.hotcol);

  platform::Keyboard& keyboard = machine.keyboard();
  while (state.inkey != 27) {
    // With no key waiting, getch is not called and the pass goes straight on to the read-out.
    if (keyboard.kbhit()) state.inkey = keyboard.getch();
    mousebutton(machine, state.xloc, state.yloc, state.button);
    if (state.inkey == 49) {
      mousehide(machine);
      // Forgets the key, so that one press hides the pointer once and not on each later pass.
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

// The form that main uses: the abort message goes to the standard error output. The other overload
// lets its caller choose the stream.
int run(platform::Machine& machine) { return run(machine, std::cerr); }

}  // namespace varnimo
