/*
 * Turns the DATA text into 32 pointer words, installs them in the mouse driver and then polls
 * keyboard and mouse until ESC. The state record links the steps: readshape fills its words,
 * setuppointer passes them to the driver, and each readout stores the latest position and buttons
 * there before printing them. The check for a driver reads the interrupt vector from low memory,
 * and a failed check ends the program before the screen is painted.
 */
#include "demos/tessaly/tessaly.h"

#include <optional>

#include "demos/tessaly/data_reader.h"
#include "platform/machine/machine.h"
#include "platform/machine/mouse_call.h"
#include "platform/machine/palette.h"
#include "shape/number_forms.h"

namespace tessaly {

// Each value is one row of 16 pixels. The lines end without a comma, because the reader takes the
// end of a line as the end of a value.
const std::array<std::string_view, 4> kShapeData = {
    " &h9fff, &h8fff, &h87ff, &h83ff, &h81ff, &h80ff, &h807f, &h803f",
    " &h801f, &h800f, &h80ff, &h887f, &hbc7f, &hfc3f, &hfe1f, &hfe0f",
    " &h0000, &h2000, &h3000, &h3800, &h3c00, &h3e00, &h3f00, &h3f80",
    " &h3fc0, &h3e00, &h3600, &h2300, &h0100, &h0180, &h00c0, &h0000",
};

namespace {

// A handler that begins with this opcode returns at once, so it counts as no driver.
constexpr std::uint8_t kIret = 0xCF;
// A vector takes four bytes, so number 0x33 starts at 51 * 4 = 204, hex CC: the offset in the
// first two bytes, the segment in the next two.
constexpr std::uint32_t kMouseVector = 0x33 * 4;  // physical 000CC

constexpr int kScreenColour = platform::colour::kLightRed;
constexpr int kBorderColour = platform::colour::kWhite;
constexpr int kNotFoundColour = platform::colour::kLightRed;

namespace function = platform::mouse_function;

// One read-out field: its label and the number in print form, padded with blanks to the
// field's width, then the line end of BASIC's PRINT.
void field(platform::Machine& machine, int column, std::string_view label, int number, std::size_t width) {
  std::string text{label};
  text += shape::print_form(number);
  // Blanks are only added: a text longer than the field is printed whole and would run into the
  // next one.
  if (text.size() < width) text.append(width - text.size(), ' ');
  machine.display().locate(kReadoutRow, column);
  machine.display().print(text + "\n");
}

}  // namespace

void readshape(TessalyState& state) {
  DataReader data{kShapeData};
  data.restore();
  // A failed read leaves the reader's position where it was, so one bad value would make that word
  // and all later ones 0.
  for (std::int16_t& word : state.shape) {
    // The DATA text is the program's own and holds exactly 32 values.
    word = data.read().value_or(0);
  }
}

void setuppointer(platform::Machine& machine, std::span<const std::int16_t, 32> shape) {
  // The reset has to come first: it brings back the driver's default shape and ranges and would
  // undo the calls below.
  platform::mouse_call(machine, function::kReset);
  // Hot spot 0, 0. The driver takes the address of element 0 and reads the 32 words' bits
  // as they lie.
  platform::mouse_call(machine, function::kGraphicsPointer, 0, 0, 0,
                       reinterpret_cast<const std::uint16_t*>(shape.data()));
  platform::mouse_call(machine, function::kHorizontalRange, 0, 0, 640);
  platform::mouse_call(machine, function::kVerticalRange, 0, 0, 480);
  platform::mouse_call(machine, function::kShow);
}

bool driverinstalled(const platform::Machine& machine) {
  const platform::LowMemory& memory = machine.memory();
  // The low byte lies first: bytes 34 and 12 (hex) make the offset 1234.
  const auto offset =
      static_cast<std::uint16_t>(memory.peek(kMouseVector + 1) * 256 + memory.peek(kMouseVector));
  const auto segment =
      static_cast<std::uint16_t>(memory.peek(kMouseVector + 3) * 256 + memory.peek(kMouseVector + 2));
  // An empty vector is ruled out first, since following it would test whatever byte lies at
  // physical address 0.
  if (segment == 0 && offset == 0) return false;
  return memory.peek(platform::physical(segment, offset)) != kIret;
}

void mousehide(platform::Machine& machine) { platform::mouse_call(machine, function::kHide); }

void mouseshow(platform::Machine& machine) { platform::mouse_call(machine, function::kShow); }

void readout(platform::Machine& machine, TessalyState& state) {
  const platform::Registers r = platform::mouse_call(machine, function::kRead);
  state.button = static_cast<std::int16_t>(r.bx);
  state.x = static_cast<std::int16_t>(r.cx);
  state.y = static_cast<std::int16_t>(r.dx);
  field(machine, kXColumn, " X:", state.x, kXWidth);
  // Turned to count up from the bottom, so the driver's 479 becomes 1. The state keeps this turned
  // value, not the driver's.
  state.y = static_cast<std::int16_t>(480 - state.y);
  field(machine, kYColumn, " Y:", state.y, kYWidth);
  field(machine, kButtonColumn, " BUTTON:", state.button, kButtonWidth);
}

int run(platform::Machine& machine) {
  TessalyState state;
  platform::Display& display = machine.display();

  display.set_mode(platform::ScreenMode::Graphics640x480);
  display.clear();
  readshape(state);
  setuppointer(machine, state.shape);
  if (!driverinstalled(machine)) {
    display.clear();
    display.set_colour(kNotFoundColour);
    display.locate(12, 30);
    display.print("Mouse Driver Not Found");
    machine.report_startup_failure("Mouse Driver Not Found");
    return 0;
  }
  // The pointer is off while the screen is painted and comes back once the title stands.
  mousehide(machine);
  display.fill_px(0, 0, 639, 479, kScreenColour);
  display.rectangle_px(0, 0, 639, 479, kBorderColour);
  display.locate(2, 32);
  display.print("HIT <ESC> TO EXIT\n");
  mouseshow(machine);

  for (;;) {
    state.keytext = machine.keyboard().inkey();
    // ESC leaves at once, with no further read-out. An empty text, when no key waits, falls
    // through to the read-out.
    if (state.keytext == "\x1b") return 0;
    if (state.keytext == "1") {
      mousehide(machine);
      state.keytext.clear();
    }
    if (state.keytext == "2") {
      mouseshow(machine);
      state.keytext.clear();
    }
    readout(machine, state);
  }
}

}  // namespace tessaly
