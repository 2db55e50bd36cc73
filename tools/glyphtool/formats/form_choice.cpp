/*
 * Turns a name or a path's extension into a Form, and a Form into what its table row says of it.
 * form_of_path cuts out the extension and hands it to form_named, so both accept the same
 * spellings. The lists for messages are built from the same rows. The editor's forms pass to
 * shape::FileForm through the index both tables share.
 */
#include "tools/glyphtool/formats/form_choice.h"

#include <cctype>
#include <string>

#include "shape/file_forms.h"
#include "tools/glyphtool/formats/format_table.h"

namespace glyphtool {

std::optional<Form> form_named(std::string_view name) {
  std::string lower(name);
  // std::tolower is undefined for a negative char, hence the cast to unsigned char first.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const FormatRow& row : format_table())
    if (lower == row.name) return row.form;
  return std::nullopt;
}

std::optional<Form> form_of_path(std::string_view path) {
  // The directories go first, so the dot in "theme.d/arrow" is not taken for an extension.
  const auto slash = path.find_last_of('/');
  const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = file.find_last_of('.');
  // A leading dot marks a hidden file: ".cur" has no extension.
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  return form_named(file.substr(dot + 1));
}

std::string_view form_name(Form form) { return format_row(form).name; }

std::string_view output_extension(Form form) { return format_row(form).written_extension; }

std::string_view form_list() {
  // Static because the caller gets a view into the string, which must outlive the call.
  static const std::string list = [] {
    std::string names;
    for (const FormatRow& row : format_table()) names += (names.empty() ? "" : ", ") + std::string(row.name);
    return names;
  }();
  return list;
}

bool form_takes_option(Form form, std::string_view option) {
  const FormatRow& row = format_row(form);
  if (option == "--name") return row.takes(kTakesName);
  if (option == "--size") return row.takes(kTakesSize);
  if (option == "--sizes") return row.takes(kTakesSizes);
  if (option == "--inverted") return row.takes(kTakesInverted);
  return true;
}

std::string forms_taking_option(std::string_view option) {
  std::string names;
  for (const FormatRow& row : format_table())
    if (form_takes_option(row.form, option)) names += (names.empty() ? "" : ", ") + std::string(row.name);
  return names;
}

std::optional<shape::FileForm> editor_form(Form form) {
  const auto index = static_cast<std::size_t>(form);
  // Form::Pascal, 3, is still inside the editor's table; Form::Cur, 4, is the first past it.
  if (index < shape::kFileForms.size()) return shape::kFileForms[index].form;
  return std::nullopt;
}

std::optional<shape::FileForm> editor_form_of_content(std::string_view bytes) {
  return shape::form_of_first_line(bytes);
}

}  // namespace glyphtool
