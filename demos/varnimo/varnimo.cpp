#include "demos/varnimo/varnimo.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "platform/machine.h"

namespace varnimo {

namespace {

void call(platform::Machine& machine, std::uint16_t function, std::uint16_t bx = 0, std::uint16_t cx = 0,
          std::uint16_t dx = 0) {
  platform::Registers r;
  r.ax = function;
  r.bx = bx;
  r.cx = cx;
  r.dx = dx;
  machine.int33(r);
}

// The C library's abort(): its message on the error output, then exit status 3.
int abnormal_end(std::ostream& error_output) {
  error_output << "Abnormal program termination\r\n" << std::flush;
  return kAbnormalEndStatus;
}

}  // namespace

std::int16_t mouse_exists(platform::Machine& machine, std::int16_t /*mousestatus*/) {
  platform::Registers r;
  r.ax = 0;
  machine.int33(r);
  const auto status = static_cast<std::int16_t>(r.ax);
  platform::Display& display = machine.display();
  display.console_write(std::to_string(status));
  if (status != -1) display.console_write("\n\n NO MOUSE PRESENT!!! ");
  return status;
}

void mouse(platform::Machine& machine, const std::uint16_t* cursloc, std::int16_t hotrow,
           std::int16_t hotcol) {
  platform::Registers r;
  r.ax = 9;
  r.bx = static_cast<std::uint16_t>(hotcol);
  r.cx = static_cast<std::uint16_t>(hotrow);
  r.es_dx = cursloc;
  machine.int33(r);
  call(machine, 7, 0, 0, 640);
  call(machine, 8, 0, 0, 480);
  call(machine, 1);
}

void mousehide(platform::Machine& machine) { call(machine, 2); }

void mouseshow(platform::Machine& machine) { call(machine, 1); }

std::int16_t mousebutton(platform::Machine& machine, std::int16_t xloc, std::int16_t yloc,
                         std::int16_t button) {
  machine.display().gotoxy(kReadoutColumn, kReadoutRow);
  platform::Registers r;
  r.ax = 3;
  r.bx = 0;
  machine.int33(r);
  button = static_cast<std::int16_t>(r.bx);
  xloc = static_cast<std::int16_t>(r.cx);
  yloc = static_cast<std::int16_t>(480 - static_cast<std::int16_t>(r.dx));
  // Widest case: three six-digit fields and the fixed text, well inside the buffer.
  char line[64];
  std::snprintf(line, sizeof line, " X: %3d  Y: %3d  BUTTON: %d  ", xloc, yloc, button);
  machine.display().console_write(line);
  return button;
}

int run(platform::Machine& machine, std::ostream& error_output) {
  VarnimoState state;
  platform::Display& display = machine.display();

  state.mousestatus = mouse_exists(machine, state.mousestatus);
  if (state.mousestatus != -1) machine.report_startup_failure("NO MOUSE PRESENT!!!");
  if (state.mousestatus != -1) return abnormal_end(error_output);
  // The kit loads no driver files here, so the directory is only passed along.
  display.initgraph(state.driver, state.mode, "..\\bgi");
  display.setfillstyle(1, 60);
  display.bar(0, 0, 639, 479);
  display.setcolor(63);
  display.rectangle(0, 0, 639, 479);
  display.gotoxy(32, 2);
  display.console_write("HIT <ESC> TO EXIT");
  mouse(machine, state.cursloc, state.hotrow, state.hotcol);

  platform::Keyboard& keyboard = machine.keyboard();
  while (state.inkey != 27) {
    if (keyboard.kbhit()) state.inkey = keyboard.getch();
    mousebutton(machine, state.xloc, state.yloc, state.button);
    if (state.inkey == 49) {
      mousehide(machine);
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

int run(platform::Machine& machine) { return run(machine, std::cerr); }

}  // namespace varnimo
