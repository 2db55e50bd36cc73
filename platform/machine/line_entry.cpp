#include "platform/machine/line_entry.h"

#include <algorithm>
#include <vector>

#include "platform/machine/machine.h"

namespace platform {

namespace {

struct CellPosition {
  int row = 1;
  int column = 1;
};

// Rubs out one cell without moving the text position: a blank on the graphics screen is
// all black; on the text screen it keeps the colours the echo gave the cell.
void erase_cell(Display& display, const CellPosition& at) {
  std::uint8_t attribute = static_cast<std::uint8_t>(display.colour() & 0x0F);
  if (display.mode() == ScreenMode::Text80x25) {
    attribute = display.text_cell(at.row, at.column).attribute;
  }
  display.bios_write_string(at.row - 1, at.column - 1, attribute, " ");
}

}  // namespace

std::string line_entry(Machine& machine, std::size_t most) {
  Display& display = machine.display();
  std::string line;
  // Where each echoed character went, so Backspace finds it even after a wrap.
  std::vector<CellPosition> echoed;
  for (;;) {
    const Key key = machine.keyboard().read_wait();
    if (key.extended()) continue;
    if (key.ascii == kEnter) {
      display.print("\n");
      return line;
    }
    if (key.ascii == kBackspace) {
      if (line.empty()) continue;  // never past the start of the entry
      line.pop_back();
      const CellPosition at = echoed.back();
      echoed.pop_back();
      if (at.row >= 1) erase_cell(display, at);  // a cell scrolled off is gone already
      display.locate(std::max(at.row, 1), at.column);
      continue;
    }
    if (key.ascii < 32 || key.ascii == 127) continue;  // other control keys do nothing
    if (line.size() >= most) {
      machine.speaker().beep();  // full: the key is not taken
      continue;
    }
    // The text position is where the character goes; one written after column 80 of
    // the last row scrolls the screen, and the cells echoed so far move up with it.
    const CellPosition at{display.text_row(), display.text_column()};
    if (!echoed.empty() && echoed.back().row == display.rows() && echoed.back().column == kColumns &&
        at.row == display.rows() && at.column == 1) {
      for (CellPosition& earlier : echoed) --earlier.row;
    }
    const char character = static_cast<char>(key.ascii);
    line.push_back(character);
    display.print(std::string_view(&character, 1));
    echoed.push_back(at);
  }
}

std::string input_value(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  line.remove_prefix(start);
  if (line.front() == '"') {
    line.remove_prefix(1);
    return std::string(line.substr(0, line.find('"')));
  }
  line = line.substr(0, line.find(','));
  const std::size_t end = line.find_last_not_of(' ');
  return std::string(line.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

}  // namespace platform
