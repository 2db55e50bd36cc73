// Palette-index frames written as RGB PNG files, for snapshots of headless runs.

#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/headless_host.h"
#include "platform/palette.h"

namespace platform {

// Expects one byte per pixel, row after row from the top. A size of zero or less, or a frame
// shorter than width times height, gives false before the file is touched; bytes past that count
// are ignored.
bool write_png(const std::string& path, const std::vector<std::uint8_t>& frame, int width, int height) {
  if (width <= 0 || height <= 0 ||
      frame.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return false;
  }
  // The deleter closes the file on each early return below.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) return false;

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  // libpng reports errors by longjmp; nothing with a destructor is created below this point.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Only the low four bits pick the colour, so a byte of 0x1F is drawn as entry 15 and the
      // index stays within 0 to 15.
      const std::uint32_t rgb = kPalette[frame[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                               static_cast<std::size_t>(x)] &
                                         15U];
      png_byte* out = row.data() + static_cast<std::size_t>(x) * 3;
      // The casts keep the low eight bits: 0xAA5500 is written as 0xAA, 0x55, 0x00.
      out[0] = static_cast<png_byte>(rgb >> 16);
      out[1] = static_cast<png_byte>(rgb >> 8);
      out[2] = static_cast<png_byte>(rgb);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // release() stops the deleter from closing the file a second time. Closing flushes buffered
  // bytes, so a full disk may show only here, and the result has to count.
  return std::fclose(file.release()) == 0;
}

}  // namespace platform
