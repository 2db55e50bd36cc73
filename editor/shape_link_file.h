#pragma once
// Shape links in the editor (the browser build's page): a link's shape written as a data
// file into the editor's folder, to be opened as `glyphwrangler FILE` opens one, and the
// link of the shape file last saved or loaded.

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class DosFiles;
}

namespace editor {

struct LinkFile {
  std::string file_name;  // NAME.TXT in the folder
  std::string problem;    // one line why there is none; empty when there is
};

// The name for a link's data file: the cursor name's letters and digits in upper case,
// at most 8 (SHAPE when it has none), and ".TXT"; when a different file has that name,
// NAME1, NAME2 and on up to 999 (the name cut to leave room for the digits). A file of
// exactly these bytes is taken as it is, so the same link opened twice makes one file.
// Nothing when no name is free.
std::optional<std::string> link_file_name(const platform::DosFiles& files, std::string_view cursor_name,
                                          std::string_view bytes);

// Writes the shape a link's fragment (without "#") holds as a data file under
// link_file_name (unless it is there already).
LinkFile write_link_file(platform::DosFiles& files, std::string_view fragment);

// The file a save or a load of the editor last used, by its name in the folder. One
// editor runs in a process, so this is the process's.
void remember_shape_file(std::string_view file_name);

struct CurrentLink {
  std::string fragment;  // without "#"
  std::string problem;   // one line why there is none; empty when there is
};

// The fragment for the shape file last saved or loaded, read back from the folder.
CurrentLink current_link(const platform::DosFiles& files);

}  // namespace editor
