#include "tools/glyphtool/formats/form_choice.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "shape/file_forms.h"

namespace glyphtool {

namespace {

// The editor's forms come first in Form, in the order of the form table, so a Form below
// kEditorForms is the table row of that index.
constexpr std::size_t kEditorForms = shape::kFileForms.size();
static_assert(static_cast<std::size_t>(Form::Cur) == kEditorForms);
static_assert([] {
  for (std::size_t i = 0; i < kEditorForms; ++i)
    if (static_cast<std::size_t>(shape::kFileForms[i].form) != i) return false;
  return true;
}());

// The other formats, by the name --from/--to take.
constexpr std::array<std::pair<std::string_view, Form>, 8> kOtherForms = {{
    {"cur", Form::Cur},
    {"xcursor", Form::Xcursor},
    {"xbm", Form::Xbm},
    {"png", Form::Png},
    {"pic", Form::Pic},
    {"asm", Form::Asm},
    {"ani", Form::Ani},
    {"cfg", Form::XcursorConfig},
}};

Form form_of(shape::FileForm editor) { return static_cast<Form>(editor); }

}  // namespace

std::optional<Form> form_named(std::string_view name) {
  if (const auto editor = shape::form_of_extension(name)) return form_of(*editor);
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [text, form] : kOtherForms)
    if (lower == text) return form;
  return std::nullopt;
}

std::optional<Form> form_of_path(std::string_view path) {
  const auto slash = path.find_last_of('/');
  const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = file.find_last_of('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  return form_named(file.substr(dot + 1));
}

std::string_view form_name(Form form) {
  if (const auto editor = editor_form(form)) return shape::file_form_row(*editor).extension;
  for (const auto& [text, f] : kOtherForms)
    if (f == form) return text;
  return "txt";
}

std::string_view output_extension(Form form) {
  if (const auto editor = editor_form(form)) return shape::written_extension(*editor);
  return form_name(form);
}

std::string_view form_list() {
  static const std::string list = [] {
    std::string names;
    for (const shape::FileFormRow& row : shape::kFileForms) names += std::string(row.extension) + ", ";
    for (const auto& [text, form] : kOtherForms) names += std::string(text) + ", ";
    names.resize(names.size() - 2);
    return names;
  }();
  return list;
}

bool form_takes_option(Form form, std::string_view option) {
  if (option == "--name") return editor_form(form) || form == Form::Asm || form == Form::Xbm;
  if (option == "--size") return form == Form::Cur;
  if (option == "--sizes") return form == Form::Cur || form == Form::Xcursor || form == Form::Ani;
  if (option == "--inverted") return form == Form::Xcursor || form == Form::Xbm || form == Form::Png;
  return true;
}

std::string forms_taking_option(std::string_view option) {
  std::string names;
  for (int i = 0; i <= static_cast<int>(Form::XcursorConfig); ++i) {
    const auto form = static_cast<Form>(i);
    if (form != Form::XcursorConfig && form_takes_option(form, option))
      names += (names.empty() ? "" : ", ") + std::string(form_name(form));
  }
  return names;
}

std::optional<shape::FileForm> editor_form(Form form) {
  const auto index = static_cast<std::size_t>(form);
  if (index < kEditorForms) return shape::kFileForms[index].form;
  return std::nullopt;
}

std::optional<shape::FileForm> editor_form_of_content(std::string_view bytes) {
  return shape::form_of_first_line(bytes);
}

}  // namespace glyphtool
