// sheet: the preview picture of every shape of the files given, every frame of an
// animated one in its own row.

#include "tools/glyphtool/animation_loading.h"
#include "tools/glyphtool/commands.h"
#include "tools/glyphtool/file_access.h"
#include "tools/glyphtool/png_codec.h"
#include "tools/glyphtool/shape_loading.h"
#include "tools/glyphtool/sheet.h"

namespace glyphtool {

int sheet_command(const Options& o, std::ostream& err) {
  std::vector<SheetEntry> entries;
  bool all_read = true;
  for (const std::string& path : o.files) {
    const AnimationRead read = load_animation(path, o.from, o.hot);
    if (!read.ok()) {
      err << "glyphtool: " << path << ": " << read.error << "\n";
      all_read = false;
      continue;
    }
    for (const std::string& warning : read.warnings)
      err << "glyphtool: " << path << ": warning: " << warning << "\n";
    const std::string name = base_name(path);
    for (std::size_t i = 0; i < read.frames.size(); ++i) {
      std::string label = name;
      if (read.frames.size() > 1)
        label += " " + std::to_string(i + 1) + "/" + std::to_string(read.frames.size()) + " " +
                 std::to_string(read.frames[i].delay_ms) + "ms";
      entries.push_back({label, read.frames[i].shape});
    }
  }
  if (!all_read) return kExitFailure;
  const auto png = encode_png(draw_sheet(entries), PngAlpha::Drop);
  if (!png) {
    err << "glyphtool: " << *o.out << ": the PNG could not be made\n";
    return kExitFailure;
  }
  if (const std::string why = write_files({{*o.out, *png}}); !why.empty()) {
    err << "glyphtool: " << why << "\n";
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace glyphtool
