#include "tools/glyphtool/formats/png_codec.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

namespace glyphtool {

Result<std::string> encode_png(const RgbaImage& image, PngAlpha alpha) {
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
  if (!png_image_write_to_memory(&info, nullptr, &size, 0, packed.data(), 0, nullptr))
    return fail(std::string("the PNG could not be made: ") + info.message);
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&info, out.data(), &size, 0, packed.data(), 0, nullptr))
    return fail(std::string("the PNG could not be made: ") + info.message);
  out.resize(size);
  return out;
}

namespace {

// What the reader's callbacks share. libpng calls them from inside png_process_data;
// an error leaves through png_longjmp back into feed().
struct Progress {
  std::size_t largest_side = 0;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  std::vector<png_byte> rgba;  // width * height * 4, rows top to bottom
  bool started = false;        // the header was read and the rows are wanted
  std::size_t rows_expected = 0;
  std::size_t rows_seen = 0;
  bool ended = false;       // IEND reached
  bool extra_data = false;  // the image data goes on after the last row
  std::string problem;      // ours or libpng's reason for stopping
};

Progress& progress_of(png_structp png) { return *static_cast<Progress*>(png_get_progressive_ptr(png)); }

void on_error(png_structp png, png_const_charp message) {
  Progress& p = *static_cast<Progress*>(png_get_error_ptr(png));
  if (p.problem.empty()) p.problem = std::string("not a readable PNG: ") + message;
  png_longjmp(png, 1);
}

// libpng says so only as a warning when the compressed data goes on past the last row;
// that is how a small file that inflates to gigabytes is told apart and stopped.
void on_warning(png_structp png, png_const_charp message) {
  if (std::string_view(message).starts_with("Extra compress"))
    static_cast<Progress*>(png_get_error_ptr(png))->extra_data = true;
}

void on_info(png_structp png, png_infop info) {
  Progress& p = progress_of(png);
  p.width = png_get_image_width(png, info);
  p.height = png_get_image_height(png, info);
  if (p.width > p.largest_side || p.height > p.largest_side) {
    p.problem = "the PNG is " + std::to_string(p.width) + "x" + std::to_string(p.height) + "; at most " +
                std::to_string(p.largest_side) + "x" + std::to_string(p.largest_side) + " is read";
    png_error(png, "too large");
  }
  png_set_expand(png);  // palette and gray below 8 bits to 8 bits; tRNS to alpha
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_channels(png, info) != 4 || png_get_bit_depth(png, info) != 8 ||
      png_get_rowbytes(png, info) != 4 * static_cast<std::size_t>(p.width))
    png_error(png, "unexpected pixel layout");
  for (int pass = 0; pass < passes; ++pass)
    if (passes == 1)
      p.rows_expected = p.height;
    else if (PNG_PASS_COLS(p.width, pass) > 0)
      p.rows_expected += PNG_PASS_ROWS(p.height, pass);
  p.rgba.assign(4 * static_cast<std::size_t>(p.width) * p.height, 0);
  p.started = true;
}

void on_row(png_structp png, png_bytep row, png_uint_32 number, int /*pass*/) {
  Progress& p = progress_of(png);
  if (row == nullptr || number >= p.height) return;  // no new pixels for this row in this pass
  png_progressive_combine_row(png, p.rgba.data() + 4 * static_cast<std::size_t>(p.width) * number, row);
  ++p.rows_seen;
}

void on_end(png_structp png, png_infop /*info*/) { progress_of(png).ended = true; }

// Hands the bytes to libpng a little at a time, stopping as soon as the image is done or
// its data runs on, so no more is inflated than the image holds (and one row). Holds no
// object with a destructor: libpng's errors arrive here by longjmp.
bool feed(png_structp png, png_infop info, std::string_view bytes, Progress& p) {
  if (setjmp(png_jmpbuf(png))) return false;
  constexpr std::size_t kPiece = 4096;
  for (std::size_t at = 0; at < bytes.size() && !p.ended && !p.extra_data; at += kPiece)
    png_process_data(png, info, reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data() + at)),
                     std::min(kPiece, bytes.size() - at));
  return true;
}

}  // namespace

Result<RgbaImage> decode_png(std::string_view bytes, int largest_side) {
  if (!looks_like_png(bytes)) return fail("not a readable PNG: no PNG signature");
  Progress p;
  p.largest_side = static_cast<std::size_t>(largest_side);
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &p, on_error, on_warning);
  if (png == nullptr) return fail("the PNG reader could not start");
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return fail("the PNG reader could not start");
  }
  // Text, profiles and other side chunks say nothing about the pointer: skip them unread
  // (some are compressed and could be bombs of their own).
  static const png_byte kSkipped[] = "iCCP\0zTXt\0iTXt\0tEXt\0sPLT\0eXIf";
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkipped, 6);
  png_set_progressive_read_fn(png, &p, on_info, on_row, on_end);
  const bool fed = feed(png, info, bytes, p);
  png_destroy_read_struct(&png, &info, nullptr);

  if (!fed) return fail(p.problem.empty() ? "not a readable PNG" : p.problem);
  if (p.extra_data) return fail("the PNG's image data goes on past its last row");
  // A file that ends after its last row, without the closing chunk, is still read whole.
  if (!p.started || p.rows_seen < p.rows_expected) return fail("the PNG is cut short");
  RgbaImage image(static_cast<int>(p.width), static_cast<int>(p.height));
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = {p.rgba[4 * i], p.rgba[4 * i + 1], p.rgba[4 * i + 2], p.rgba[4 * i + 3]};
  return image;
}

}  // namespace glyphtool
