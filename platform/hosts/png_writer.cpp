/*
 * Turns a palette-index frame into an RGB PNG in memory with libpng, then hands the finished bytes
 * to the safe write. write_png() checks the sizes first, because encode() indexes the frame
 * without bounds checks. Encoding ends before the path is touched, so a libpng failure writes
 * nothing there.
 */
#include "platform/hosts/png_writer.h"

#include <png.h>

#include <optional>
#include <string>

#include "files/printable_name.h"
#include "files/safe_write.h"

#include "platform/machine/palette.h"

namespace platform {

namespace {

// The io pointer is the string that encode() registers, and it grows by each chunk libpng hands
// over.
extern "C" void append_to_string(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// A null flush function would make libpng fall back on its stdio one, which takes the io pointer
// for a FILE*.
extern "C" void flush_nothing(png_structp) {}

// The frame as PNG bytes; nothing when libpng fails.
std::optional<std::string> encode(const std::vector<std::uint8_t>& frame, int width, int height) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return std::nullopt;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return std::nullopt;
  }
  // One RGB row, refilled for each y: 640 pixels take 1920 bytes.
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  // libpng reports errors by longjmp; nothing with a destructor is created below this point.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return std::nullopt;
  }
  png_set_write_fn(png, &bytes, append_to_string, flush_nothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The mask keeps the index inside 16 colours: 18 is drawn as 2.
      const std::uint32_t rgb = kPalette[frame[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                               static_cast<std::size_t>(x)] &
                                         15U];
      png_byte* out = row.data() + static_cast<std::size_t>(x) * 3;
      // Red is in bits 16 to 23 and the casts drop what lies above: 0xAA5500 gives AA, 55, 00.
      out[0] = static_cast<png_byte>(rgb >> 16);
      out[1] = static_cast<png_byte>(rgb >> 8);
      out[2] = static_cast<png_byte>(rgb);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

}  // namespace

base::Result<void> write_png(const std::string& path, const std::vector<std::uint8_t>& frame, int width,
                             int height) {
  // Sizes of zero or less are refused before the casts, where -1 would become a huge size_t.
  if (width <= 0 || height <= 0 ||
      frame.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return base::fail(files::printable_name(path) + ": the frame is smaller than the picture");
  }
  const std::optional<std::string> bytes = encode(frame, width, height);
  if (!bytes) return base::fail(files::printable_name(path) + ": the PNG could not be made");
  // Written whole or not at all, as every other output; a FIFO or a terminal is written into.
  return files::write_file(path, *bytes,
                           files::WriteRules{files::ReadOnly::replace, files::NotRegular::write_into, {}});
}

}  // namespace platform
