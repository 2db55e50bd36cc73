// The editor's contact with the mouse driver: every call goes through int 33h at register
// level, as the editor made them on its PC.
#include "editor/mouse_procedures.h"

#include "platform/machine/machine.h"
#include "platform/machine/mouse_call.h"
#include "platform/machine/palette.h"
#include "shape/number_forms.h"

namespace editor {

namespace colour = platform::colour;

namespace {

std::uint16_t reg(std::int16_t value) { return static_cast<std::uint16_t>(value); }

namespace function = platform::mouse_function;

// Function 9 with the 32 words that start at element 0 of `words`.
void set_graphics_pointer(platform::Machine& machine, const shape::ShapeWords& words, std::int16_t hotx,
                          std::int16_t hoty) {
  platform::mouse_call(machine, function::kGraphicsPointer, reg(hotx), reg(hoty), 0, words.data());
}

}  // namespace

void installpointer(platform::Machine& machine, const shape::ShapeWords& shape, std::int16_t hotx,
                    std::int16_t hoty) {
  platform::mouse_call(machine, function::kReset);  // its status is not examined (checkdriver decides)
  set_graphics_pointer(machine, shape, hotx, hoty);
  platform::mouse_call(machine, function::kShow);
}

void setpointer(platform::Machine& machine, EditorState& state, std::int16_t hotx, std::int16_t hoty) {
  set_graphics_pointer(machine, state.shape.shapewords, hotx, hoty);
}

void showpointer(platform::Machine& machine) { platform::mouse_call(machine, function::kShow); }

void hidepointer(platform::Machine& machine) { platform::mouse_call(machine, function::kHide); }

void readmouse(platform::Machine& machine, std::int16_t& buttons, std::int16_t& x, std::int16_t& y) {
  const platform::Registers r = platform::mouse_call(machine, function::kRead);
  buttons = static_cast<std::int16_t>(r.bx);
  x = static_cast<std::int16_t>(r.cx);
  // The driver counts rows downward from the top; the editor's drawing counts upward.
  y = static_cast<std::int16_t>(480 - static_cast<std::int16_t>(r.dx));

  // The status line is never cleared: a shorter line leaves the tail of a longer one.
  platform::Display& display = machine.display();
  display.locate(27, 18);
  display.set_colour(colour::kYellow);
  display.print("BUTTON: ");
  display.set_colour(colour::kLightRed);
  display.print(shape::print_form(buttons));
  display.print("  ");
  display.set_colour(colour::kYellow);
  display.print("X: ");
  display.set_colour(colour::kLightRed);
  display.print(shape::print_form(x));
  display.print("  ");
  display.set_colour(colour::kYellow);
  display.print("Y: ");
  display.set_colour(colour::kLightRed);
  display.print(shape::print_form(y));
  // Callers write their own text next and expect light cyan.
  display.set_colour(colour::kLightCyan);
}

bool checkdriver(platform::Machine& machine) {
  const platform::LowMemory& memory = machine.memory();
  const auto offset = static_cast<std::uint16_t>(memory.peek(0xCD) * 256 + memory.peek(0xCC));
  const auto segment = static_cast<std::uint16_t>(memory.peek(0xCF) * 256 + memory.peek(0xCE));
  bool present = true;
  if (segment == 0 && offset == 0) {
    present = false;
  } else if (memory.peek(platform::physical(segment, offset)) == 0xCF) {
    // A vector to a lone IRET is how DOS leaves an interrupt nobody serves.
    present = false;
  }
  if (present) return true;

  platform::Display& display = machine.display();
  display.clear();
  if (display.mode() == platform::ScreenMode::Text80x25) {
    display.set_text_colours(colour::kLightRed, colour::kBlack, display.border());
  } else {
    display.set_colour(colour::kLightRed);  // the graphics screen's text is always on black
  }
  display.locate(12, 30);
  display.print("Mouse Driver Not Found\n");
  machine.report_startup_failure("Mouse Driver Not Found");
  return false;
}

}  // namespace editor
