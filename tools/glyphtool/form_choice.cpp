/*
 * Finds which form a file has, from a name, a path's extension or the first line of its content,
 * and gives the name and extension for a form. The name lookups share one table, kForms:
 * form_of_path cuts out the extension and leaves the match to form_named, and form_name searches
 * the same table the other way.
 */
#include "tools/glyphtool/form_choice.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace glyphtool {

namespace {

// Each form stands here once, so looking up a name and then its form gives the name back.
// form_list spells out the same names by hand and has to be kept in step.
constexpr std::array<std::pair<std::string_view, Form>, 12> kForms = {{
    {"txt", Form::Data},
    {"bas", Form::Basic},
    {"c", Form::C},
    {"pas", Form::Pascal},
    {"cur", Form::Cur},
    {"xcursor", Form::Xcursor},
    {"xbm", Form::Xbm},
    {"png", Form::Png},
    {"pic", Form::Pic},
    {"asm", Form::Asm},
    {"ani", Form::Ani},
    {"cfg", Form::XcursorConfig},
}};

}  // namespace

std::optional<Form> form_named(std::string_view name) {
  std::string lower(name);
  // tolower is undefined for negative values, which a plain char above 127 can have; hence the
  // cast.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [text, form] : kForms)
    if (lower == text) return form;
  return std::nullopt;
}

std::optional<Form> form_of_path(std::string_view path) {
  const auto slash = path.find_last_of('/');
  // The directories go first, so that the dot in "a.d/pointer" is not taken for an extension.
  const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = file.find_last_of('.');
  // A leading dot marks a hidden file: ".cur" has no extension, while "a.b.cur" gives "cur".
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  return form_named(file.substr(dot + 1));
}

std::string_view form_name(Form form) {
  for (const auto& [text, f] : kForms)
    if (f == form) return text;
  return "txt";
}

std::string_view output_extension(Form form) {
  if (const auto editor = editor_form(form)) return shape::written_extension(*editor);
  return form_name(form);
}

std::string_view form_list() { return "txt, bas, c, pas, cur, xcursor, xbm, png, pic, asm, ani, cfg"; }

std::optional<shape::FileForm> editor_form(Form form) {
  switch (form) {
    case Form::Data: return shape::FileForm::Data;
    case Form::Basic: return shape::FileForm::Basic;
    case Form::C: return shape::FileForm::C;
    case Form::Pascal: return shape::FileForm::Pascal;
    default: return std::nullopt;
  }
}

std::optional<shape::FileForm> editor_form_of_content(std::string_view bytes) {
  std::string_view first = bytes.substr(0, bytes.find('\n'));
  if (first.ends_with('\r')) first.remove_suffix(1);
  const auto at = first.find(shape::kSignature);
  if (at == std::string_view::npos) return std::nullopt;
  // The comment opener before the signature tells the language. Any other text there, or none,
  // counts as Data, even the "; " that write_asm puts in front.
  const std::string_view before = first.substr(0, at);
  if (before == "REM ") return shape::FileForm::Basic;
  if (before == "/* ") return shape::FileForm::C;
  if (before == "{ ") return shape::FileForm::Pascal;
  return shape::FileForm::Data;
}

}  // namespace glyphtool
