// GLYPHWRANGLER, the 16x16 mouse pointer editor.
#include "editor/editor.h"
#include "editor/file_argument.h"
#include "platform/runner/runner.h"

int main(int argc, char** argv) {
  platform::ProgramInfo info{"glyphwrangler", "design 16x16 graphics mouse pointers"};
  // The file is not loaded here: its name becomes the keys that get_keys_for returns, so it passes
  // through the GET dialog and its checks like a typed name, with any problem text handed on
  // beside them.
  info.open_file = [](std::string_view file_name) {
    const editor::GetKeys get = editor::get_keys_for(file_name);
    return platform::FileOpening{get.keys, get.problem};
  };
  info.file_help =
      "With a FILE (NAME.TXT, .BAS, .C or .PAS, NAME a DOS file name) the title panel\n"
      "is followed by GET of that file, typed as the user would type it: the editor\n"
      "works in the FILE's folder, and GET's own message says when it cannot read it.\n";
  return platform::run_program(argc, argv, info, editor::run);
}
