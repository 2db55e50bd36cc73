// The text-mode title panel that opens and closes every run.
#include <string>

#include "editor/mouse_procedures.h"
#include "platform/machine/line_entry.h"
#include "platform/machine/machine.h"
#include "platform/machine/palette.h"

namespace editor {

namespace colour = platform::colour;

namespace {

// Five credit lines shown at start-up and at exit (rows 6, 8, 10, 12, 13 from column 30),
// and three more shown at exit only (rows 16, 17, 18 from column 19). All stay inside the
// panel, which ends at column 66.
constexpr const char* kCredits[] = {
    "A MOUSE POINTER DESIGNER", "FOR 16 BY 16 GRAPHICS CURSORS",
    "DRAW - TRY - SAVE - LOAD", "PUBLIC DOMAIN SOFTWARE",
    "SHARE IT FREELY",
};
constexpr int kCreditRows[] = {6, 8, 10, 12, 13};

constexpr const char* kClosingCredits[] = {
    "THANK YOU FOR WRANGLING GLYPHS",
    "YOUR POINTERS ARE WAITING IN THEIR FILES",
    "GOODBYE",
};
constexpr int kClosingRows[] = {16, 17, 18};

}  // namespace

void titlescreen(platform::Machine& machine, const EditorState& state) {
  platform::Display& display = machine.display();
  display.set_mode(platform::ScreenMode::Text80x25);
  display.clear();

  // The shadow, one row down and one column right of the panel.
  display.set_text_colours(colour::kDarkGrey, colour::kGreen, colour::kMagenta);
  const std::string blocks(50, static_cast<char>(219));
  for (int row = 4; row <= 20; ++row) {
    display.locate(row, 18);
    display.print(blocks + "\n");
  }

  display.set_text_colours(colour::kBlack, colour::kCyan, colour::kMagenta);
  const std::string blanks(50, ' ');
  for (int row = 3; row <= 19; ++row) {
    display.locate(row, 17);
    display.print(blanks + "\n");
  }

  display.locate(4, 28);
  display.print("***** GLYPHWRANGLER *****\n");
  for (std::size_t i = 0; i < std::size(kCredits); ++i) {
    display.locate(kCreditRows[i], 30);
    display.print(std::string(kCredits[i]) + "\n");
  }

  if (state.quitting == kNo) {
    display.locate(17, 30);
    display.print("Press ENTER to continue");
    (void)platform::line_entry(machine);  // whatever was typed is ignored
    return;
  }
  if (state.quitting != kYes) return;

  for (std::size_t i = 0; i < std::size(kClosingCredits); ++i) {
    display.locate(kClosingRows[i], 19);
    display.print(std::string(kClosingCredits[i]) + "\n");
  }
  // Five seconds, or until a key; the key stays in the buffer.
  (void)machine.timer().wait_ticks_or_key(platform::seconds_to_ticks(5.0));
  display.set_text_colours(colour::kWhite, colour::kBlack, colour::kBlack);
  display.clear();
}

}  // namespace editor
