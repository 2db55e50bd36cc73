/*
 * Turns a shape link into a data file in the folder, and the last remembered shape file back into
 * a link. write_link_file decodes the fragment, takes a name from link_file_name and writes only
 * when no file has that name yet. current_link depends on an earlier remember_shape_file call and
 * reads that file again, so the link carries what is on disk, not unsaved edits. Failures come
 * back as a message beside an empty first field.
 */
#include "editor/shape_link_file.h"

#include <cctype>
#include <optional>

#include "platform/machine/dos_files.h"
#include "shape/file_cursor_name.h"
#include "shape/file_forms.h"
#include "shape/shape_link.h"

namespace editor {

namespace {

constexpr std::size_t kMostNameLength = 8;
constexpr int kMostNumbered = 999;

// Empty until remember_shape_file stores a name; each later call replaces it.
std::string& last_shape_file() {
  static std::string name;
  return name;
}

// The cursor name's letters and digits in upper case, at most 8.
std::string base_name(std::string_view cursor_name) {
  std::string base;
  for (const char c : cursor_name) {
    const auto code = static_cast<unsigned char>(c);
    if (base.size() < kMostNameLength && code < 128 && std::isalnum(code)) {
      base += static_cast<char>(std::toupper(code));
    }
  }
  return base.empty() ? "SHAPE" : base;
}

}  // namespace

std::optional<std::string> link_file_name(const platform::DosFiles& files, std::string_view cursor_name,
                                          std::string_view bytes) {
  const std::string base = base_name(cursor_name);
  for (int number = 0; number <= kMostNumbered; ++number) {
    const std::string digits = number == 0 ? std::string() : std::to_string(number);
    // The number takes the place of the base's last characters when space runs out, which keeps
    // the name within 8: CROSSHAI gives CROSSHA1.TXT, then CROSSH10.TXT at 10, while ARROW just
    // grows to ARROW1.TXT.
    std::string name = base.substr(0, kMostNameLength - digits.size()) + digits + ".TXT";
    // A file that already holds these bytes is reused, so the same link opened twice adds no
    // second copy; one that exists but cannot be read compares unequal and is passed over.
    if (!files.find(name) || files.read_file(name) == bytes) return name;
  }
  return std::nullopt;
}

LinkFile write_link_file(platform::DosFiles& files, std::string_view fragment) {
  const std::optional<shape::LinkedShape> linked = shape::read_shape_link(fragment);
  if (!linked) return {{}, "This link does not hold a shape: the editor opened as usual."};
  const std::string bytes = shape::write_data_file(linked->cursor_name, linked->shape);
  const std::optional<std::string> name = link_file_name(files, linked->cursor_name, bytes);
  if (!name) return {{}, "The link's shape found no free name for it in the folder."};
  if (files.find(*name)) return {*name, {}};  // the same shape, there already
  if (auto written = files.replace_file(*name, bytes); !written) {
    return {{}, "The link's shape could not be saved as " + *name + ": " + written.error() + "."};
  }
  return {*name, {}};
}

void remember_shape_file(std::string_view file_name) { last_shape_file() = std::string(file_name); }

CurrentLink current_link(const platform::DosFiles& files) {
  const std::string& name = last_shape_file();
  if (name.empty()) return {{}, "Save or load a shape in the editor first: the link carries that shape."};
  const std::size_t dot = name.rfind('.');
  const std::optional<shape::FileForm> form =
      dot == std::string::npos ? std::nullopt
                               : shape::form_of_extension(std::string_view(name).substr(dot + 1));
  const std::optional<std::string> bytes = files.read_file(name);
  const std::optional<shape::CursorShape> shape =
      form && bytes ? shape::read_shape_file(*form, *bytes) : std::nullopt;
  if (!shape) return {{}, name + " holds no shape now, so there is no link to it."};
  // A missing cursor name goes in as an empty one and is no failure by itself.
  const std::optional<std::string> fragment =
      shape::shape_link_fragment({*shape, shape::file_cursor_name(*form, *bytes).value_or("")});
  if (!fragment) return {{}, name + ": its hot spot or cursor name cannot travel in a link."};
  return {*fragment, {}};
}

}  // namespace editor
