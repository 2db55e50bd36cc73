/*
 * Finds a form from content alone in two passes over the format table, where the first row that
 * accepts wins.
 */
#include "tools/glyphtool/formats/form_recognition.h"

#include "tools/glyphtool/formats/format_table.h"

namespace glyphtool {

// Rows with SniffBy::Nothing match neither pass, so their null test is never called.
std::optional<Form> form_of_content(std::string_view bytes) {
  for (const SniffBy by : {SniffBy::Signature, SniffBy::Lines})
    for (const FormatRow& row : format_table())
      if (row.sniff.by == by && row.sniff.test(bytes)) return row.form;
  return std::nullopt;
}

}  // namespace glyphtool
