/*
 * Converts between an RgbaImage and PNG bytes by way of a tightly packed byte buffer, which is why
 * libpng is given a row stride of 0. Both directions start from a zeroed png_image with its
 * version set, as libpng requires. Encoding reports failure without a reason, while decoding
 * passes on libpng's message.
 */
#include "tools/glyphtool/png_codec.h"

#include <png.h>

#include <cstring>

namespace glyphtool {

std::optional<std::string> encode_png(const RgbaImage& image, PngAlpha alpha) {
  png_image info;
  std::memset(&info, 0, sizeof info);
  info.version = PNG_IMAGE_VERSION;
  info.width = static_cast<png_uint_32>(image.width);
  info.height = static_cast<png_uint_32>(image.height);
  info.format = alpha == PngAlpha::Keep ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;

  std::vector<png_byte> packed;
  const std::size_t channels = alpha == PngAlpha::Keep ? 4 : 3;
  packed.reserve(image.pixels.size() * channels);
  for (const Rgba& c : image.pixels) {
    packed.push_back(c.r);
    packed.push_back(c.g);
    packed.push_back(c.b);
    if (channels == 4) packed.push_back(c.a);
  }
  png_alloc_size_t size = 0;
  // Without a buffer the first call only reports the size needed; the second fills the string and
  // sets size to the bytes really written, hence the resize.
  if (!png_image_write_to_memory(&info, nullptr, &size, 0, packed.data(), 0, nullptr)) return std::nullopt;
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&info, out.data(), &size, 0, packed.data(), 0, nullptr)) return std::nullopt;
  out.resize(size);
  return out;
}

Result<RgbaImage> decode_png(std::string_view bytes) {
  png_image info;
  std::memset(&info, 0, sizeof info);
  info.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&info, bytes.data(), bytes.size())) {
    Failure failed = fail(std::string("not a readable PNG: ") + info.message);
    png_image_free(&info);
    return failed;
  }
  // Only the header has been read so far, so a refusal comes before the pixel buffer exists; at
  // 1024 by 1024 that buffer takes 4 MiB.
  if (info.width > 1024 || info.height > 1024) {
    png_image_free(&info);
    return fail("the PNG is larger than any pointer");
  }
  // This has to come before PNG_IMAGE_SIZE, which works from the format; it also makes libpng
  // convert grey, palette and 16-bit input.
  info.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> packed(PNG_IMAGE_SIZE(info));
  if (!png_image_finish_read(&info, nullptr, packed.data(), 0, nullptr)) {
    Failure failed = fail(std::string("not a readable PNG: ") + info.message);
    png_image_free(&info);
    return failed;
  }
  // A finished read has already released libpng's own state, so this path frees nothing.
  RgbaImage image(static_cast<int>(info.width), static_cast<int>(info.height));
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = {packed[4 * i], packed[4 * i + 1], packed[4 * i + 2], packed[4 * i + 3]};
  return image;
}

}  // namespace glyphtool
