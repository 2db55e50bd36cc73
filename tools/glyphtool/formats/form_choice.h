#pragma once
// Which format a file is in: by its extension in any letter case, unless the user names
// one (--from / --to). Files of the editor's four forms are also told apart by their
// first line, so a C form saved as .txt still reads.

#include <optional>
#include <string>
#include <string_view>

#include "shape/shape_file.h"

namespace glyphtool {

// Every format glyphtool knows, each with its row in format_table.h, in the same order;
// the editor's forms first, in the order of shape/file_forms.h's table.
enum class Form { Data, Basic, C, Pascal, Cur, Xcursor, Xbm, Png, Pic, Asm, Ani, XcursorConfig };

// The format of that name ("txt", "cur", "cfg" for an xcursorgen config...), any letter case.
std::optional<Form> form_named(std::string_view name);

// By the extension of the file name (the part after the last dot of the last path part).
std::optional<Form> form_of_path(std::string_view path);

// The name --from/--to take, lower case.
std::string_view form_name(Form form);

// The extension given to files written into a directory: the editor's own spelling for
// its forms ("PAS" for Pascal), the name for the rest.
std::string_view output_extension(Form form);

// The names, comma-separated, for messages and help.
std::string_view form_list();

// Whether writing the form makes use of the option: --name (the form carries the
// cursor's name), --size (.cur's one image with the shape in its corner), --sizes (the
// shape scaled to each size), --inverted (the form cannot hold inverted pixels). Any
// other option is no writing option and goes with every form.
bool form_takes_option(Form form, std::string_view option);

// The forms that take a writing option, comma-separated, for messages.
std::string forms_taking_option(std::string_view option);

std::optional<shape::FileForm> editor_form(Form form);

// The editor form whose signature line this is ("REM " + signature is BASIC, "/* " C,
// "{ " Pascal, the signature alone the data file), or nothing without the signature.
std::optional<shape::FileForm> editor_form_of_content(std::string_view bytes);

}  // namespace glyphtool
