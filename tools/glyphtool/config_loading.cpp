#include "tools/glyphtool/config_loading.h"

#include "tools/glyphtool/file_access.h"
#include "tools/glyphtool/png_codec.h"
#include "tools/glyphtool/premultiplied.h"
#include "tools/glyphtool/xcursor_images.h"
#include "tools/glyphtool/xcursorgen_config.h"

namespace glyphtool {

namespace {

std::string folder_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

BuiltXcursor failure(std::string why) { return {std::nullopt, std::move(why)}; }

}  // namespace

BuiltXcursor xcursor_of_config(const std::string& config_path, std::string_view config_text) {
  const ParsedConfig config = parse_xcursorgen_config(config_text);
  if (!config.error.empty()) return failure(config.error);
  std::vector<XcursorImage> images;
  for (const ConfigLine& line : config.lines) {
    const std::string path = line.file.starts_with('/') ? line.file : folder_of(config_path) + line.file;
    const FileRead file = read_file(path);
    if (!file.bytes) return failure(path + ": " + file.error);
    const DecodedPng png = decode_png(*file.bytes);
    if (!png.image) return failure(path + ": " + png.error);
    const auto width = static_cast<std::uint32_t>(png.image->width);
    const auto height = static_cast<std::uint32_t>(png.image->height);
    if (line.xhot >= width || line.yhot >= height)
      return failure(path + ": the hot spot " + std::to_string(line.xhot) + "," + std::to_string(line.yhot) +
                     " lies outside the " + std::to_string(width) + "x" + std::to_string(height) +
                     " picture");
    XcursorImage image{line.size, width, height, line.xhot, line.yhot, line.delay_ms, {}};
    image.pixels.reserve(png.image->pixels.size());
    for (const Rgba& c : png.image->pixels) image.pixels.push_back(premultiplied(c));
    images.push_back(std::move(image));
  }
  return {encode_xcursor_images(images), {}};
}

}  // namespace glyphtool
