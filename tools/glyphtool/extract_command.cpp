// extract: an Xcursor file taken apart into PNG pictures and the xcursorgen config that
// puts them back together byte for byte.

#include <algorithm>
#include <cctype>
#include <map>

#include "tools/glyphtool/formats/animation.h"
#include "tools/glyphtool/commands.h"
#include "tools/glyphtool/theme/theme_extraction.h"
#include "tools/glyphtool/theme/theme_file.h"
#include "tools/glyphtool/formats/file_access.h"
#include "tools/glyphtool/formats/png_codec.h"
#include "tools/glyphtool/formats/premultiplied.h"
#include "tools/glyphtool/formats/shape_loading.h"
#include "tools/glyphtool/formats/xcursor_images.h"
#include "tools/glyphtool/formats/xcursorgen_config.h"

namespace glyphtool {

namespace {

// As many images as a cursor of the most frames at the five sizes a theme has by default.
constexpr std::size_t kMostExtractedImages = 5 * kMostFrames;

// A colour brighter than its alpha has no straight form: the nearest is taken.
Rgba nearest_straight(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  const auto channel = [alpha](std::uint32_t c) {
    return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min<std::uint32_t>(255, c * 255 / alpha));
  };
  return {channel((argb >> 16) & 0xFF), channel((argb >> 8) & 0xFF), channel(argb & 0xFF),
          static_cast<std::uint8_t>(alpha)};
}

// xcursorgen reads a picture's name up to the first blank: every byte that is not a
// letter, digit, "_", "-" or "." becomes "_".
std::string config_safe(std::string name) {
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') c = '_';
  return name.empty() ? std::string("cursor") : name;
}

// A theme folder as DIR/theme.txt and its pictures.
int extract_theme(const Options& o, std::ostream& err) {
  std::vector<std::string> read_warnings;
  const Result<ExtractedTheme> theme = extract_theme_folder(o.files[0], fitting_of(o), read_warnings);
  for (const std::string& line : read_warnings) warnings(o, err) << "glyphtool: " << line << "\n";
  if (!theme) {
    err << "glyphtool: " << theme.error() << "; nothing written\n";
    return kExitFailure;
  }
  std::string dir = *o.out_dir;
  if (dir.back() != '/') dir += '/';
  std::vector<OutputFile> files = theme->pictures;
  for (OutputFile& file : files) file.path = dir + file.path;
  files.push_back({dir + "theme.txt", write_theme_file(theme->theme)});
  if (const auto written = make_directory(*o.out_dir); !written) {
    err << "glyphtool: " << written.error() << "\n";
    return kExitFailure;
  }
  if (const auto written = write_files(files, o.force ? ReadOnly::Replace : ReadOnly::Refuse); !written) {
    err << "glyphtool: " << written.error() << "\n";
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace

int extract_command(const Options& o, std::ostream& err) {
  const std::string& in = o.files[0];
  const std::string shown = printable_name(in);
  if (is_directory(in)) {
    if (is_theme_folder(in)) return extract_theme(o, err);
    err << "glyphtool: " << shown << ": a folder that is no theme (neither cursors/ nor install.inf in it)\n";
    return kExitFailure;
  }
  // An Xcursor file's images are taken as they are; fitting is for a theme's shapes.
  if (o.fit) {
    err << "glyphtool: --fit goes with extract of a theme folder, not of one Xcursor file (try --help)\n";
    return kExitUsage;
  }
  const Result<std::string> file = read_file(in);
  if (!file) {
    err << "glyphtool: " << shown << ": " << file.error() << "\n";
    return kExitFailure;
  }
  const Result<DecodedXcursor> xcursor = decode_xcursor_images(*file);
  if (!xcursor) {
    err << "glyphtool: " << shown << ": " << xcursor.error() << "\n";
    return kExitFailure;
  }
  if (xcursor->other_chunks > 0)
    warnings(o, err) << "glyphtool: " << shown << ": warning: " << xcursor->other_chunks
                     << " comment or other chunk(s) are not extracted; the rebuilt file lacks them\n";

  std::map<std::uint32_t, int> per_size;
  for (const XcursorImage& image : xcursor->images) ++per_size[image.nominal_size];
  // A file of a few megabytes may name one small image a hundred thousand times: counted
  // before anything is made, each size as one cursor's frames, and all of them as that
  // many frames at glyphtool's five sizes.
  for (const auto& [size, count] : per_size)
    if (const std::string why = too_many_frames(static_cast<std::size_t>(count)); !why.empty()) {
      err << "glyphtool: " << shown << ": size " << size << " has " << why << "; nothing written\n";
      return kExitFailure;
    }
  if (xcursor->images.size() > kMostExtractedImages) {
    err << "glyphtool: " << shown << ": " << xcursor->images.size() << " images, more than the "
        << kMostExtractedImages << " extract writes; nothing written\n";
    return kExitFailure;
  }
  std::map<std::uint32_t, int> seen;
  const std::string base = config_safe(base_name(in));
  std::string dir = *o.out_dir;
  if (dir.back() != '/') dir += '/';

  std::vector<OutputFile> files;
  std::vector<ConfigLine> lines;
  int inexact = 0;
  for (const XcursorImage& image : xcursor->images) {
    const int n = ++seen[image.nominal_size];
    std::string name = base + "-" + std::to_string(image.nominal_size);
    if (per_size[image.nominal_size] > 1) name += "-" + std::to_string(n);
    name += ".png";
    RgbaImage picture(static_cast<int>(image.width), static_cast<int>(image.height));
    for (std::size_t p = 0; p < image.pixels.size(); ++p) {
      const auto straight = straight_of(image.pixels[p]);
      if (!straight) ++inexact;
      picture.pixels[p] = straight ? *straight : nearest_straight(image.pixels[p]);
    }
    auto png = encode_png(picture, PngAlpha::Keep);
    if (!png) {
      err << "glyphtool: " << printable_name(dir + name) << ": the PNG could not be made\n";
      return kExitFailure;
    }
    files.push_back({dir + name, std::move(*png)});
    lines.push_back({image.nominal_size, image.xhot, image.yhot, name, image.delay_ms});
  }
  if (inexact > 0)
    warnings(o, err) << "glyphtool: " << shown << ": warning: " << inexact
                     << " pixel(s) hold a colour brighter than their alpha; the rebuilt file differs there\n";
  files.push_back({dir + base + ".cfg", write_xcursorgen_config(lines)});

  if (const auto written = make_directory(*o.out_dir); !written) {
    err << "glyphtool: " << written.error() << "\n";
    return kExitFailure;
  }
  // The names are made up here, so whatever is planted under them is never written into.
  if (const auto written =
          write_made_up_file_sets({std::move(files)}, o.force ? ReadOnly::Replace : ReadOnly::Refuse).front();
      !written) {
    err << "glyphtool: " << written.error() << "\n";
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace glyphtool
