#pragma once
// The editor's file forms, one row a form: the letters the file dialog takes, the
// extensions, what stands before the signature on the first line, the title messages use,
// and the codec's writer and reader. Everything that lists the forms (the dialog, glyphtool,
// the benchmark, the round-trip tests, the fuzz targets) reads this table, so a new form is
// one codec file and one row.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "shape/shape_file.h"

namespace shape {

struct FileFormRow {
  FileForm form;
  // The codec's file name without ".cpp", and the name of its fuzz corpus folder.
  std::string_view name;
  // The letter PUT takes (either case), and every letter GET takes (GET also knows a form
  // by the first letter of its extension).
  char put_letter;
  std::string_view get_letters;
  // Lower case: GET's search and glyphtool's --from/--to name. Names are case-insensitive,
  // so "pas" finds "PAS".
  std::string_view extension;
  // The spelling PUT writes.
  std::string_view written_extension;
  // What stands before the signature on the first line.
  std::string_view before_signature;
  std::string_view title;
  std::string (*write)(std::string_view cursor_name, const CursorShape& shape);
  std::optional<CursorShape> (*read)(std::string_view bytes);
};

inline constexpr std::array<FileFormRow, 4> kFileForms = {{
    {FileForm::Data, "data_file", 'A', "AT", "txt", "txt", "", "data file (txt)", write_data_file,
     read_data_file},
    {FileForm::Basic, "basic_form", 'B', "B", "bas", "bas", "REM ", "BASIC form (bas)", write_basic_form,
     read_basic_form},
    {FileForm::C, "c_form", 'C', "C", "c", "c", "/* ", "C form (c)", write_c_form, read_c_form},
    {FileForm::Pascal, "pascal_form", 'P', "P", "pas", "PAS", "{ ", "Pascal form (pas)", write_pascal_form,
     read_pascal_form},
}};

// The row of a form.
const FileFormRow& file_form_row(FileForm form);

// A form letter is a whole answer of one letter in either case: "b" is one, "BASIC" is not.
std::optional<FileForm> form_of_put_letter(std::string_view answer);
std::optional<FileForm> form_of_get_letter(std::string_view answer);

// By its lower-case extension, in any letter case ("PAS" is the Pascal form).
std::optional<FileForm> form_of_extension(std::string_view extension);

// By what stands before the signature on the first line: the row whose text that is, and
// the data file for anything else; nothing when the first line lacks the signature.
std::optional<FileForm> form_of_first_line(std::string_view bytes);

}  // namespace shape
