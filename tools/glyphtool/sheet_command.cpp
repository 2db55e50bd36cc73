// sheet: the preview picture of every cursor given as `theme` takes them, labelled with
// the cursor name the theme would give it, every frame of an animated one in its own row.

#include "tools/glyphtool/commands.h"
#include "tools/glyphtool/formats/file_access.h"
#include "tools/glyphtool/formats/png_codec.h"
#include "tools/glyphtool/pictures/sheet.h"
#include "tools/glyphtool/theme/cursor_inputs.h"

namespace glyphtool {

int sheet_command(const Options& o, std::ostream& out, std::ostream& err) {
  std::vector<WantedCursor> wanted;
  bool usage = false;
  if (const std::string why = add_cursor_arguments(o.files, wanted, usage); !why.empty()) {
    err << "glyphtool: " << why << "\n";
    return usage ? kExitUsage : kExitFailure;
  }
  std::vector<SheetEntry> entries;
  bool all_read = true;
  for (WantedCursor& cursor : wanted) {
    name_by_content(cursor.cursor);
    const std::vector<std::string>& files = cursor.cursor.files;
    std::vector<std::string> read_warnings;
    const Result<Animation> read = load_wanted(cursor, o.from, o.hot, fitting_of(o), read_warnings);
    for (const std::string& line : read_warnings) warnings(o, err) << "glyphtool: " << line << "\n";
    if (!read) {
      err << "glyphtool: " << printable_name(files.size() == 1 ? files[0] : cursor.cursor.name) << ": "
          << read.error() << "\n";
      all_read = false;
      continue;
    }
    const std::string& name = cursor.cursor.name;
    for (std::size_t i = 0; i < (*read).size(); ++i) {
      std::string label = name;
      if ((*read).size() > 1)
        label += " " + std::to_string(i + 1) + "/" + std::to_string((*read).size()) + " " +
                 std::to_string((*read)[i].delay_ms) + "ms";
      entries.push_back({label, (*read)[i].shape});
    }
  }
  if (!all_read) return kExitFailure;
  // The picture's rows as the PNG holds them before compression: beyond the largest file
  // glyphtool writes, the sheet is refused before it is drawn.
  const SheetLayout layout = layout_for(entries);
  const std::uint64_t picture_bytes = static_cast<std::uint64_t>(layout.height(entries.size())) *
                                      (1 + 3 * static_cast<std::uint64_t>(layout.width()));
  if (const std::string why = too_large_output(picture_bytes); !why.empty()) {
    err << "glyphtool: " << printable_name(*o.out) << ": " << entries.size() << " rows " << why
        << " (uncompressed); nothing written\n";
    return kExitFailure;
  }
  const auto png = encode_png(draw_sheet(entries), PngAlpha::Drop);
  if (!png) {
    err << "glyphtool: " << printable_name(*o.out) << ": the PNG could not be made\n";
    return kExitFailure;
  }
  if (const auto written =
          write_output_files({{*o.out, *png}}, o.force ? ReadOnly::Replace : ReadOnly::Refuse, out);
      !written) {
    err << "glyphtool: " << written.error() << "\n";
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace glyphtool
