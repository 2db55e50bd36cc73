#pragma once
// A theme folder taken apart into a theme file and one picture per frame, from which
// `theme --theme-file` makes the same theme again: an X theme (index.theme, cursors/
// with its links) or a Windows pointer set (its install.inf and the .cur/.ani files it
// names, each taking the standard name of its role).

#include <string>
#include <vector>

#include "tools/glyphtool/formats/file_access.h"
#include "tools/glyphtool/formats/result.h"
#include "tools/glyphtool/formats/shape_codecs.h"
#include "tools/glyphtool/theme/theme_file.h"

namespace glyphtool {

struct ExtractedTheme {
  ThemeFile theme;
  std::vector<OutputFile> pictures;  // paths relative to the theme file
};

// Frames become 16x16 PNG pictures with the hot spot in the theme file; a cursor whose
// frames differ in hot spot, or that holds inverted pixels, gets the editor's data files
// instead, which keep both. Every cursor must read as shapes (`fitting` as --fit says),
// or nothing is extracted; the error names the file. Warnings of reading are added to
// `read_warnings` as "FILE: warning: why".
Result<ExtractedTheme> extract_theme_folder(const std::string& folder, Fitting fitting,
                                            std::vector<std::string>& read_warnings);

// Whether `folder` is one: it holds cursors/ or an install.inf.
bool is_theme_folder(const std::string& folder);

}  // namespace glyphtool
