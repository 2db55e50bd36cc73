// Looking rows of the form table up by form, letter, extension and first line.

#include "shape/file_forms.h"

#include <cctype>

namespace shape {

namespace {

// toupper is undefined for most negative values, which a plain char can hold, hence the cast to
// unsigned char.
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool same_ignoring_case(std::string_view a, std::string_view b) {
  // Equal lengths let one index serve both texts below.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

}  // namespace

const FileFormRow& file_form_row(FileForm form) {
  for (const FileFormRow& row : kFileForms)
    if (row.form == form) return row;
  // Reached only by a value that no row holds; the first row, the data file, stands in.
  return kFileForms.front();
}

std::optional<FileForm> form_of_put_letter(std::string_view answer) {
  if (answer.size() != 1) return std::nullopt;
  for (const FileFormRow& row : kFileForms)
    if (upper(answer[0]) == row.put_letter) return row.form;
  return std::nullopt;
}

std::optional<FileForm> form_of_get_letter(std::string_view answer) {
  if (answer.size() != 1) return std::nullopt;
  // The data file's letters are "AT", so both a and t lead to it.
  for (const FileFormRow& row : kFileForms)
    if (row.get_letters.find(upper(answer[0])) != std::string_view::npos) return row.form;
  return std::nullopt;
}

std::optional<FileForm> form_of_extension(std::string_view extension) {
  for (const FileFormRow& row : kFileForms)
    if (same_ignoring_case(extension, row.extension)) return row.form;
  return std::nullopt;
}

std::optional<FileForm> form_of_first_line(std::string_view bytes) {
  std::string_view first = bytes.substr(0, bytes.find('\n'));
  if (first.ends_with('\r')) first.remove_suffix(1);
  const auto at = first.find(kSignature);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view before = first.substr(0, at);
  // The match is exact: "REM " before the signature gives the BASIC form, while "rem " falls
  // through to the data file. The row with empty text waits for the second loop, which accepts
  // whatever is left.
  for (const FileFormRow& row : kFileForms)
    if (!row.before_signature.empty() && before == row.before_signature) return row.form;
  for (const FileFormRow& row : kFileForms)
    if (row.before_signature.empty()) return row.form;
  return std::nullopt;
}

}  // namespace shape
