// Picks the writer or reader of a form from the form table.

#include "shape/shape_file.h"

#include "shape/file_forms.h"

namespace shape {

std::string_view written_extension(FileForm form) { return file_form_row(form).written_extension; }

std::string write_shape_file(FileForm form, std::string_view cursor_name, const CursorShape& shape) {
  return file_form_row(form).write(cursor_name, shape);
}

std::optional<CursorShape> read_shape_file(FileForm form, std::string_view bytes) {
  return file_form_row(form).read(bytes);
}

}  // namespace shape
