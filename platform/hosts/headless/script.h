#pragma once
// Scripts that drive a headless run: one step a line, '#' starts a comment line, steps
// without a wait between them happen at the same moment, in order. The verbs and the key
// and button names are tables in script.cpp: the parser reads by them, and
// script_grammar() prints them for --help.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/machine/keyboard.h"

#include "base/result.h"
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

// What a `shot` names. A run from the command line writes every shot as a PNG file, so
// its names must end in ".png"; a test keeps its shots in memory under any name.
enum class ShotNames { Any, PngFiles };

// Parses a script. A failure is a one-line message naming the line of the first bad step
// ("script line 4: ...").
base::Result<Script> parse_script(std::string_view text, ShotNames shots = ShotNames::Any);

// The key a script name stands for ("ENTER", "F5", "CTRL+PGUP", "a"); nothing if unknown.
std::optional<Key> key_from_name(std::string_view name);

// The names of the parser's own tables, in their order: the verbs, the keys that have no
// single character of their own, and the buttons.
std::vector<std::string_view> script_verbs();
std::vector<std::string_view> key_names();
std::vector<std::string_view> button_names();

// The script format as --help shows it, made from the same tables, each line shorter than
// 80 columns.
std::string script_grammar();

}  // namespace platform
