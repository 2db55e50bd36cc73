#pragma once
// What one call of glyphtool asks for, as the command line gave it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/glyphtool/formats/form_choice.h"
#include "tools/glyphtool/formats/hot_spot.h"
#include "tools/glyphtool/formats/inverted_pixels.h"
#include "tools/glyphtool/pictures/render.h"
#include "tools/glyphtool/pictures/transforms.h"
#include "tools/glyphtool/formats/xcursor_format.h"

namespace glyphtool {

enum class Command { Convert, Show, Render, Transform, Theme, Animate, Extract, Sheet };

struct Options {
  Command command = Command::Convert;
  std::vector<std::string> files;  // inputs, then the output unless out_dir is set
  std::optional<std::string> name;
  std::optional<Form> from;
  std::optional<Form> to;
  std::optional<std::string> out_dir;
  int cur_size = 32;
  std::vector<int> xcursor_sizes = kDefaultXcursorSizes;
  bool sizes_given = false;  // --sizes: a .cur or .ani gets these sizes too
  InvertedAs inverted = InvertedAs::Black;
  std::optional<PixelOffset> hot;  // --hot: sets the hot spot of what was read
  int scale = kDefaultScale;
  Background background = Background::Checker;
  bool mark_hot = false;
  bool force = false;                     // --force: read-only outputs are replaced too
  bool fit = false;                       // --fit: images larger than 16x16 are scaled down to the grid
  bool quiet = false;                     // -q, --quiet: no warnings (failures are still told)
  std::vector<TransformStep> steps;       // in command-line order
  std::optional<std::string> out;         // theme: the folder that gets NAME/; sheet: the picture
  bool windows = false;                   // theme: Windows files too
  bool install = false;                   // theme: into the user's icon folder
  std::optional<std::string> title;       // theme: the name desktops show
  std::optional<std::string> inherits;    // theme: the fallback themes
  std::optional<std::string> theme_file;  // theme: cursors listed in a file
  std::optional<std::uint32_t> delay_ms;  // animate: each frame's time
};

}  // namespace glyphtool
