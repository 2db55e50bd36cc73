// The dispatch table of the main loop and the menu's click zones.
#include "editor/command_table.h"

namespace editor {

Command command_for(const platform::Key& key) {
  if (key.extended()) {
    switch (key.scan) {
      case platform::scan::kLeft: return Command::MoveLeft;
      case platform::scan::kRight: return Command::MoveRight;
      case platform::scan::kUp: return Command::MoveUp;
      case platform::scan::kDown: return Command::MoveDown;
      default: return Command::None;
    }
  }
  switch (key.ascii) {
    case 'H':
    case 'h': return Command::HotSpot;
    case 'C':
    case 'c': return Command::Cursor;
    case 'S':
    case 's': return Command::Screen;
    case 'T':
    case 't': return Command::Try;
    case 'R':
    case 'r': return Command::Restore;
    case 'N':
    case 'n': return Command::New;
    case 'Q':
    case 'q': return Command::Quit;
    case '?': return Command::Help;
    // The menu's PUT zone sets "Z"; a typed lower-case "z" is not PUT.
    case 'Z':
    case 'P':
    case 'p': return Command::Put;
    case 'G':
    case 'g': return Command::Get;
    case platform::kEsc: return Command::End;
    default: return Command::None;
  }
}

char menu_letter(int y) {
  struct Zone {
    int above;
    int below;
    char letter;
  };
  // Text rows 13 to 19 of the menu; SCREEN, CURSOR and HOT SPOT have no zone.
  static constexpr Zone kZones[] = {
      {274, 288, 'T'}, {258, 272, 'R'}, {242, 256, 'Z'}, {226, 240, 'G'},
      {210, 224, '?'}, {194, 208, 'N'}, {178, 192, 'Q'},
  };
  for (const Zone& zone : kZones) {
    if (y > zone.above && y < zone.below) return zone.letter;
  }
  return 0;
}

}  // namespace editor
