#pragma once
// Scripts that drive a headless run: one step a line, '#' starts a comment.
//   key NAME      ENTER ESC UP DOWN LEFT RIGHT HOME END PGUP PGDN INS DEL BACKSPACE
//                 F1..F12 CTRL+HOME CTRL+END CTRL+PGUP CTRL+PGDN, or one character
//   type TEXT     the rest of the line, blanks included, as key presses
//   move X Y      the mouse to a driver position
//   press B[+B]   hold buttons: left, right, middle
//   release       let go of all buttons
//   wait MS       later steps happen this many milliseconds later
//   shot FILE     a screenshot (PNG when the name ends in .png)
// Steps without a wait between them happen at the same moment, in order.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/keyboard.h"

namespace platform {

struct KeyStep {
  Key key;
};
struct MoveStep {
  int x = 0;
  int y = 0;
};
struct ButtonsStep {
  int bits = 0;
};
struct ShotStep {
  std::string file;
};

struct ScriptStep {
  double at_s = 0;  // virtual time when the step happens
  std::variant<KeyStep, MoveStep, ButtonsStep, ShotStep> action;
  int line = 0;  // line of the script, for messages
};

struct Script {
  std::vector<ScriptStep> steps;
};

// Parses a script; throws std::runtime_error naming the line of the first bad step.
Script parse_script(std::string_view text);

// The key a script name stands for ("ENTER", "F5", "CTRL+PGUP", "a"); nothing if unknown.
std::optional<Key> key_from_name(std::string_view name);

}  // namespace platform
