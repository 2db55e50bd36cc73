/*
 * Builds the bytes of an Xcursor file from the text of an xcursorgen config. The parsed lines are
 * taken in order: each one's picture is read and decoded on first use and kept for later lines,
 * checked against the size cap and the line's hot spot, then copied with premultiplied colours
 * into an image of its own. The images are encoded together at the end, so a failure on one line
 * gives no partial file.
 */
#include "tools/glyphtool/formats/config_loading.h"

#include <map>

#include "files/printable_name.h"
#include "tools/glyphtool/formats/file_access.h"
#include "tools/glyphtool/formats/png_codec.h"
#include "tools/glyphtool/formats/premultiplied.h"
#include "tools/glyphtool/formats/xcursor_images.h"
#include "tools/glyphtool/formats/xcursorgen_config.h"

namespace glyphtool {

namespace {

// As large as an Xcursor image may be (xcursor_images.h).
constexpr int kLargestPicture = 1024;
// No Xcursor file larger than this is read again (the input cap of file_access.h), so
// pictures beyond it are refused before they take the memory.
constexpr std::size_t kLargestXcursorBytes = 16U << 20;

// The slash is kept so that a file name can be appended directly: "themes/a.cfg" gives "themes/",
// and a bare "a.cfg" gives an empty string, which leaves the picture's name relative to the
// working directory.
std::string folder_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

Result<std::string> xcursor_of_config(const std::string& config_path, std::string_view config_text) {
  const Result<std::vector<ConfigLine>> config = parse_xcursorgen_config(config_text);
  if (!config) return config.failure();
  std::vector<XcursorImage> images;
  std::map<std::string, RgbaImage> pictures;  // each file read and decoded once
  std::size_t bytes_total = 0;
  for (const ConfigLine& line : *config) {
    const std::string path = line.file.starts_with('/') ? line.file : folder_of(config_path) + line.file;
    const std::string shown = files::printable_name(path);
    auto known = pictures.find(path);
    if (known == pictures.end()) {
      const Result<std::string> file = read_file(path);
      if (!file) return fail(shown + ": " + file.error());
      Result<RgbaImage> decoded = decode_png(*file, kLargestPicture);
      if (!decoded) return fail(shown + ": " + decoded.error());
      known = pictures.emplace(path, std::move(*decoded)).first;
    }
    const RgbaImage* png = &known->second;
    // A line counts in full even when its picture was decoded before, because it gets its own copy
    // of the pixels. A 1024x1024 picture takes 4 MiB, so four such lines just fit and a fifth is
    // refused.
    bytes_total += 4 * png->pixels.size();
    if (bytes_total > kLargestXcursorBytes)
      return fail("the pictures together make an Xcursor file larger than any pointer file (over 16 MiB)");
    const auto width = static_cast<std::uint32_t>(png->width);
    const auto height = static_cast<std::uint32_t>(png->height);
    if (line.xhot >= width || line.yhot >= height)
      return fail(shown + ": the hot spot " + std::to_string(line.xhot) + "," + std::to_string(line.yhot) +
                  " lies outside the " + std::to_string(width) + "x" + std::to_string(height) + " picture");
    XcursorImage image{line.size, width, height, line.xhot, line.yhot, line.delay_ms, {}};
    image.pixels.reserve(png->pixels.size());
    for (const Rgba& c : png->pixels) image.pixels.push_back(premultiplied(c));
    images.push_back(std::move(image));
  }
  return encode_xcursor_images(images);
}

}  // namespace glyphtool
