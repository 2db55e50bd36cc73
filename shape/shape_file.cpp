// Picks the writer or reader of a form.

#include "shape/shape_file.h"

namespace shape {

std::string_view written_extension(FileForm form) {
  switch (form) {
    case FileForm::Data: return "txt";
    case FileForm::Basic: return "bas";
    case FileForm::C: return "c";
    case FileForm::Pascal: return "PAS";
  }
  return "txt";
}

std::string write_shape_file(FileForm form, std::string_view cursor_name, const CursorShape& shape) {
  switch (form) {
    case FileForm::Data: return write_data_file(cursor_name, shape);
    case FileForm::Basic: return write_basic_form(cursor_name, shape);
    case FileForm::C: return write_c_form(cursor_name, shape);
    case FileForm::Pascal: return write_pascal_form(cursor_name, shape);
  }
  return {};
}

std::optional<CursorShape> read_shape_file(FileForm form, std::string_view bytes) {
  switch (form) {
    case FileForm::Data: return read_data_file(bytes);
    case FileForm::Basic: return read_basic_form(bytes);
    case FileForm::C: return read_c_form(bytes);
    case FileForm::Pascal: return read_pascal_form(bytes);
  }
  return std::nullopt;
}

}  // namespace shape
