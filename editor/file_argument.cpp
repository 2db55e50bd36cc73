/*
 * Turns a file name into the keystrokes that make GET load it, or into a reason why GET cannot,
 * without opening the file.
 */
#include "editor/file_argument.h"

#include "editor/file_dialog.h"
#include "shape/file_forms.h"

namespace editor {

GetKeys get_keys_for(std::string_view file_name) {
  // The last dot splits the name. Without one, substr takes the whole text and the next test
  // rejects it. SHAPE.BAS gives G, SHAPE, ENTER, B, ENTER.
  const std::size_t dot = file_name.rfind('.');
  const std::string_view name = file_name.substr(0, dot);
  if (dot == std::string_view::npos || !acceptable_file_name(name) || name.starts_with("*")) {
    return {{}, "GET opens NAME.EXT, NAME 1 to 8 characters a DOS file name can hold"};
  }
  const std::string_view extension = file_name.substr(dot + 1);
  const std::optional<shape::FileForm> form = shape::form_of_extension(extension);
  if (!form) return {{}, "GET opens .TXT, .BAS, .C and .PAS files"};
  // The extension's first letter is the form's letter at GET's language prompt.
  return {"G" + std::string(name) + "\r" + std::string(1, extension.front()) + "\r", {}};
}

}  // namespace editor
