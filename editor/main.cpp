// GLYPHWRANGLER, the 16x16 mouse pointer editor.
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include <string>

#include "editor/editor.h"
#include "editor/file_argument.h"
#include "editor/shape_link_file.h"
#include "platform/machine/dos_files.h"
#include "platform/runner/runner.h"

namespace {

constexpr std::string_view kName = "glyphwrangler";

platform::FileOpening get_opening(std::string_view file_name) {
  const editor::GetKeys get = editor::get_keys_for(file_name);
  return {get.keys, get.problem};
}

}  // namespace

int main(int argc, char** argv) {
  platform::ProgramInfo info{kName, "design 16x16 graphics mouse pointers"};
  info.open_file = get_opening;
  // In the browser a shape link opens as its shape written into a file of the folder,
  // then opened as a FILE is.
  info.open_link = [](platform::DosFiles& folder, std::string_view fragment) {
    const editor::LinkFile file = editor::write_link_file(folder, fragment);
    return file.problem.empty() ? get_opening(file.file_name) : platform::FileOpening{{}, file.problem};
  };
  info.file_help =
      "With a FILE (NAME.TXT, .BAS, .C or .PAS, NAME a DOS file name) the title panel\n"
      "is followed by GET of that file, typed as the user would type it: the editor\n"
      "works in the FILE's folder, and GET's own message says when it cannot read it.\n";
  return platform::run_program(argc, argv, info, editor::run);
}

#ifdef __EMSCRIPTEN__
// The page's "copy link": "#" and the fragment for the shape file last saved or loaded in
// the editor's folder, or one line saying why there is none. The page calls it while the
// editor waits; the text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* glyph_current_link() {
  static std::string text;
  const editor::CurrentLink link = editor::current_link(platform::DosFiles("/" + std::string(kName)));
  text = link.problem.empty() ? "#" + link.fragment : link.problem;
  return text.c_str();
}
#endif
