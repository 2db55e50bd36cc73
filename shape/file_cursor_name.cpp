/*
 * Picks the cursor name out of a signed shape file by cutting the fixed text from both ends of the
 * one line where the given form keeps it.
 */
#include "shape/file_cursor_name.h"

#include "shape/text_reader.h"

namespace shape {

namespace {

// The text between `before` and `after` when the line is exactly that.
std::optional<std::string> between(std::string_view line, std::string_view before, std::string_view after) {
  // The length test stops the two texts from sharing characters: "data for cursor '" alone starts
  // and ends correctly, yet is one character short.
  if (line.size() < before.size() + after.size() || !line.starts_with(before) || !line.ends_with(after)) {
    return std::nullopt;
  }
  return std::string(line.substr(before.size(), line.size() - before.size() - after.size()));
}

}  // namespace

std::optional<std::string> file_cursor_name(FileForm form, std::string_view bytes) {
  const auto lines = text_reader::split_lines(bytes, 6);
  if (!text_reader::has_signature(lines)) return std::nullopt;
  switch (form) {
    case FileForm::Data:
      if (lines.size() > 2) return between(lines[2], "data for cursor '", "'");
      break;
    case FileForm::Basic:
      if (lines.size() > 5) return between(lines[5], "", ":");
      break;
    case FileForm::C:
      if (lines.size() > 5) return between(lines[5], "int ", "[32] = {");
      break;
    case FileForm::Pascal:
      if (lines.size() > 4) {
        std::optional<std::string> name = between(lines[4], "        ", ": array[0..31] of Word;");
        // For an all-blank name the search gives npos, which plus 1 is 0, so everything is erased
        // and an empty name returned.
        if (name) name->erase(name->find_last_not_of(' ') + 1);
        return name;
      }
      break;
  }
  return std::nullopt;
}

}  // namespace shape
