#pragma once
// The cursor name a shape file carries, read back from where each form's writer put it
// (the readers of the shape itself skip it).

#include <optional>
#include <string>
#include <string_view>

#include "shape/shape_file.h"

namespace shape {

// The data file's "data for cursor 'NAME'", the BASIC form's "NAME:" label, the C form's
// "int NAME[32] = {" and the Pascal form's "NAME : array[0..31] of Word;" (the blanks
// that line up the colon dropped). Nothing when the line is not there as the writer
// writes it.
std::optional<std::string> file_cursor_name(FileForm form, std::string_view bytes);

}  // namespace shape
