/*
 * Parses the config text, then loads, checks and converts each listed picture in turn, and encodes
 * them together in memory, in config order. The first failure ends the work with no partial
 * result. Errors about a picture begin with its path; those from parsing or encoding are passed on
 * unchanged.
 */
#include "tools/glyphtool/config_loading.h"

#include "files/printable_name.h"
#include "tools/glyphtool/file_access.h"
#include "tools/glyphtool/png_codec.h"
#include "tools/glyphtool/premultiplied.h"
#include "tools/glyphtool/xcursor_images.h"
#include "tools/glyphtool/xcursorgen_config.h"

namespace glyphtool {

namespace {

// As large as an Xcursor image may be (xcursor_images.h).
constexpr int kLargestPicture = 1024;

// Keeps the slash so a name can be appended directly: "a/b.cfg" gives "a/", "b.cfg" gives "".
std::string folder_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

Result<std::string> xcursor_of_config(const std::string& config_path, std::string_view config_text) {
  const Result<std::vector<ConfigLine>> config = parse_xcursorgen_config(config_text);
  if (!config) return config.failure();
  std::vector<XcursorImage> images;
  for (const ConfigLine& line : *config) {
    const std::string path = line.file.starts_with('/') ? line.file : folder_of(config_path) + line.file;
    // Escaped for messages only; the file is opened under its raw path.
    const std::string shown = files::printable_name(path);
    const Result<std::string> file = read_file(path);
    if (!file) return fail(shown + ": " + file.error());
    const Result<RgbaImage> png = decode_png(*file, kLargestPicture);
    if (!png) return fail(shown + ": " + png.error());
    const auto width = static_cast<std::uint32_t>(png->width);
    const auto height = static_cast<std::uint32_t>(png->height);
    // Hot spots count from zero: a 32x32 picture accepts 31,31 and refuses 32,0.
    if (line.xhot >= width || line.yhot >= height)
      return fail(shown + ": the hot spot " + std::to_string(line.xhot) + "," + std::to_string(line.yhot) +
                  " lies outside the " + std::to_string(width) + "x" + std::to_string(height) + " picture");
    // The nominal size comes from the config line and is not compared here with the picture's
    // dimensions.
    XcursorImage image{line.size, width, height, line.xhot, line.yhot, line.delay_ms, {}};
    image.pixels.reserve(png->pixels.size());
    // Xcursor pixels hold colour already multiplied by alpha, PNG pixels do not.
    for (const Rgba& c : png->pixels) image.pixels.push_back(premultiplied(c));
    images.push_back(std::move(image));
  }
  return encode_xcursor_images(images);
}

}  // namespace glyphtool
