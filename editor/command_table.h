#pragma once
// Which command a key or a menu click stands for in the main loop.

#include "platform/machine/keyboard.h"

namespace editor {

enum class Command {
  None,  // any other key: ignored
  MoveLeft,
  MoveRight,
  MoveUp,
  MoveDown,
  HotSpot,
  Cursor,
  Screen,
  Try,
  Restore,
  New,
  Quit,
  Help,
  Put,
  Get,
  End,  // ESC: no command, the loop ends after this pass
};

// Keys compare exactly, case included. Only the four arrows among the extended keys have
// a command; an extended key is never taken for the letter whose code its scan code
// shares ("H" and up arrow are both 72).
Command command_for(const platform::Key& key);

// The command letter of a left click in the menu column at world height y, or 0 between
// zones and outside them. Zones are bounded exclusively.
char menu_letter(int y);

}  // namespace editor
