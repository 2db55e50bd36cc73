// PNG in the browser build: the page's own image decoding and encoding (createImageBitmap
// and an OffscreenCanvas) stand in for libpng. Both are asynchronous in the browser;
// ASYNCIFY lets the calls below wait for them, so glyphtool's code stays as it is.
// Pictures that are partly transparent may come back a shade apart from what libpng
// gives, as the canvas keeps its colours premultiplied.
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "tools/glyphtool/formats/png_codec.h"

namespace {

// Returns a malloc'ed block: width and height as two 32-bit numbers, then the RGBA
// pixels; 0 when the browser could not decode the bytes.
// clang-format off
EM_ASYNC_JS(std::uint8_t*, canvas_decode_png, (const std::uint8_t* bytes, int length), {
  try {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + length)], {type: 'image/png'});
    const bitmap = await createImageBitmap(blob, {premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const block = _malloc(8 + pixels.length);
    HEAP32[block >> 2] = bitmap.width;
    HEAP32[(block >> 2) + 1] = bitmap.height;
    HEAPU8.set(pixels, block + 8);
    return block;
  } catch (error) {
    return 0;
  }
});
// clang-format on

// Returns a malloc'ed block: the PNG's length as a 32-bit number, then its bytes; 0 when
// the browser could not encode the picture.
// clang-format off
EM_ASYNC_JS(std::uint8_t*, canvas_encode_png, (const std::uint8_t* rgba, int width, int height), {
  try {
    const canvas = new OffscreenCanvas(width, height);
    const rgbaBytes = new Uint8ClampedArray(HEAPU8.slice(rgba, rgba + width * height * 4));
    const pixels = new ImageData(rgbaBytes, width, height);
    canvas.getContext('2d').putImageData(pixels, 0, 0);
    const png = new Uint8Array(await (await canvas.convertToBlob({type: 'image/png'})).arrayBuffer());
    const block = _malloc(4 + png.length);
    HEAP32[block >> 2] = png.length;
    HEAPU8.set(png, block + 4);
    return block;
  } catch (error) {
    return 0;
  }
});
// clang-format on

std::uint32_t big_endian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

namespace glyphtool {

Result<std::string> encode_png(const RgbaImage& image, PngAlpha alpha) {
  std::string packed(image.pixels.size() * 4, '\0');
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const Rgba& c = image.pixels[i];
    packed[4 * i] = static_cast<char>(c.r);
    packed[4 * i + 1] = static_cast<char>(c.g);
    packed[4 * i + 2] = static_cast<char>(c.b);
    packed[4 * i + 3] = static_cast<char>(alpha == PngAlpha::Keep ? c.a : 255);
  }
  std::uint8_t* block =
      canvas_encode_png(reinterpret_cast<const std::uint8_t*>(packed.data()), image.width, image.height);
  if (block == nullptr) return fail("the browser could not make the PNG");
  std::uint32_t length = 0;
  std::memcpy(&length, block, 4);
  std::string png(reinterpret_cast<const char*>(block + 4), length);
  std::free(block);
  return png;
}

Result<RgbaImage> decode_png(std::string_view bytes, int largest_side) {
  // The size is read from the header first, so that an oversized picture is refused
  // before the browser decodes any of it.
  if (!looks_like_png(bytes) || bytes.size() < 24 || bytes.substr(12, 4) != "IHDR")
    return fail("not a PNG file");
  const std::uint32_t width = big_endian(bytes, 16), height = big_endian(bytes, 20);
  if (width == 0 || height == 0 || width > static_cast<std::uint32_t>(largest_side) ||
      height > static_cast<std::uint32_t>(largest_side))
    return fail("the PNG is " + std::to_string(width) + "x" + std::to_string(height) + ", larger than " +
                std::to_string(largest_side) + " pixels a side");
  std::uint8_t* block =
      canvas_decode_png(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
  if (block == nullptr) return fail("the browser could not read the PNG");
  std::int32_t size[2];
  std::memcpy(size, block, 8);
  RgbaImage image(size[0], size[1]);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const std::uint8_t* p = block + 8 + 4 * i;
    image.pixels[i] = {p[0], p[1], p[2], p[3]};
  }
  std::free(block);
  return image;
}

}  // namespace glyphtool
