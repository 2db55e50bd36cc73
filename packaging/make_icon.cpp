// Build-time tool: writes the programs' icon at one size as an RGBA PNG, for the desktop's
// icon theme. Usage: make_icon SIZE OUT.png (SIZE a multiple of 16).

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/hosts/app_icon.h"

namespace {

// Returns true only if the file opened, every libpng call succeeded and the final flush went
// through. The pixel vector must hold at least size * size entries, because the loops index it
// without a check.
bool write_rgba_png(const char* path, const std::vector<std::uint32_t>& argb, int size) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "wb"), &std::fclose);
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<png_byte> row(static_cast<std::size_t>(size) * 4);
  // libpng reports errors by longjmp; nothing with a destructor is created below this point.
  if (setjmp(png_jmpbuf(png))) {
    // Control comes back here with a nonzero value when a later libpng call fails, so both structs
    // are released at this one place.
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(size), static_cast<png_uint_32>(size), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const std::uint32_t pixel =
          argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)];
      png_byte* out = &row[static_cast<std::size_t>(x) * 4];
      // Each shift brings one channel into the low byte and the cast drops the rest: 0xFFFF55FF is
      // stored as FF, 55, FF, FF in the order red, green, blue, alpha.
      out[0] = static_cast<png_byte>(pixel >> 16);
      out[1] = static_cast<png_byte>(pixel >> 8);
      out[2] = static_cast<png_byte>(pixel);
      out[3] = static_cast<png_byte>(pixel >> 24);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  // Flushing pushes out the bytes stdio still holds, so a full disk shows in the result before the
  // deleter closes the file.
  return std::fflush(file.get()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A wrong argument count gives 0, as atoi does for text without a number. The lower bound below
  // is needed to refuse it, since 0 is also a multiple of 16.
  const int size = argc == 3 ? std::atoi(argv[1]) : 0;
  if (size < platform::kIconShapePx || size % platform::kIconShapePx != 0) {
    std::fprintf(stderr, "usage: make_icon SIZE OUT.png (SIZE a multiple of %d)\n", platform::kIconShapePx);
    return 2;
  }
  if (!write_rgba_png(argv[2], platform::app_icon_argb(size), size)) {
    std::fprintf(stderr, "make_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
