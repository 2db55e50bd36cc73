#pragma once
// A shape file named on the command line (`glyphwrangler FILE`), opened the way the user
// would open it: GET, typed. The editor itself has no command line; this is what it tells
// the runner about FILE.

#include <string>
#include <string_view>

namespace editor {

struct GetKeys {
  std::string keys;     // what to type on the editing screen; 13 is ENTER
  std::string problem;  // why GET cannot be asked for the file; empty when it can
};

// `file_name` is NAME.EXT without its folder: NAME a name GET's panel takes (1 to 8
// characters a DOS file name can hold) and EXT the extension of one of GET's forms (TXT,
// BAS, C, PAS in any letter case). The keys are G, NAME, ENTER, the form's letter, ENTER.
GetKeys get_keys_for(std::string_view file_name);

}  // namespace editor
