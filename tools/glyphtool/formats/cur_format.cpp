/*
 * Converts between the 16x16 two-mask pointer shape and the bytes of a .cur file. Writing lays out
 * a file header, one directory entry and a 1-bit image whose two bitmaps come straight from the
 * shape's words. Reading picks one directory entry, decodes its data as PNG or as a bitmap into a
 * picture with an optional list of inverting pixels, and adds the hot spot from the directory.
 * That picture is returned as it is, or reduced to the four pixel kinds and fitted into the grid.
 */
#include "tools/glyphtool/formats/cur_format.h"

#include <algorithm>
#include <vector>

#include "tools/glyphtool/formats/bitmap_info.h"
#include "tools/glyphtool/formats/byte_order.h"
#include "tools/glyphtool/formats/hot_spot.h"
#include "tools/glyphtool/formats/kind_image.h"
#include "tools/glyphtool/formats/pixel_grid.h"
#include "tools/glyphtool/formats/png_codec.h"

namespace glyphtool {

namespace {

constexpr std::uint32_t kHeaderBytes = 6;
constexpr std::uint32_t kEntryBytes = 16;
constexpr int kLargest = 256;

// Bytes in one bitmap row, rounded up to a multiple of four. A 1-bit row takes 4 bytes at width 16
// and at width 32; a 24-bit row of 17 pixels needs 408 bits, which gives 52 bytes.
std::uint32_t stride_of(int width, int bits) {
  return static_cast<std::uint32_t>((width * bits + 31) / 32 * 4);
}

// The empty second member means that no pixel inverts, as a PNG has no AND mask to say so. The hot
// spot is left unset here, and read_cur_picture fills it in from the directory.
Result<CursorPicture> decode_png_entry(std::string_view data) {
  Result<RgbaImage> png = decode_png(data, kLargest);
  if (!png) return fail("the PNG image inside: " + png.error());
  return CursorPicture{std::move(*png), {}, {}};
}

// The picture's pixels as pointer pixels: inverting ones are inverted, the others read
// by alpha and lightness.
KindImage kinds_of(const CursorPicture& picture) {
  const RgbaImage& image = picture.image;
  KindImage out{image.width, image.height, {}};
  out.kinds.reserve(image.pixels.size());
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const Rgba& c = image.pixels[i];
    // Inversion is tested first because an inverting pixel is stored as opaque and light, and
    // would otherwise come out White.
    out.kinds.push_back(!picture.inverted.empty() && picture.inverted[i] ? PixelKind::Inverted
                        : !is_opaque(c)                                  ? PixelKind::Transparent
                        : is_dark(c)                                     ? PixelKind::Black
                                                                         : PixelKind::White);
  }
  return out;
}

Result<CursorPicture> decode_bitmap_entry(std::string_view data) {
  const std::optional<BitmapInfo> info = read_bitmap_info(data);
  if (!info || info->header_bytes < kBitmapInfoBytes || info->header_bytes > data.size())
    return fail("the image header is cut short");
  // Height counts the XOR bitmap and the AND mask together; a top-down (negative)
  // height has no meaning in a cursor.
  const int width = static_cast<int>(info->width);
  const int height = static_cast<int>(info->height / 2);
  if (info->width == 0 || info->width > kLargest || info->height % 2 != 0 || height == 0 || height > kLargest)
    return fail("the image size " + std::to_string(info->width) + "x" + std::to_string(info->height) +
                " is not that of a cursor image");
  if (info->compression != 0) return fail("compressed cursor images are not read");
  if (info->bits != 1 && info->bits != 4 && info->bits != 8 && info->bits != 24 && info->bits != 32)
    return fail(std::to_string(info->bits) + " bits per pixel is not a cursor image depth");

  const int depth = static_cast<int>(info->bits);
  // A colour count of 0 stands for the full table of the depth, so 4 bits give 16 entries. The
  // 24-bit and 32-bit images are read as having no table.
  std::size_t palette_count = depth <= 8 ? (info->colours_used != 0 ? info->colours_used : 1U << depth) : 0;
  if (palette_count > 256) return fail("the colour table is larger than the depth allows");
  // The parts follow one another: header, colour table of 4 bytes an entry, XOR bitmap, AND mask.
  // A 32x32 1-bit image with a 40-byte header and two colours has its XOR bitmap at 48, its AND
  // mask at 176 and its end at 304.
  const std::size_t palette_at = info->header_bytes;
  const std::size_t xor_at = palette_at + 4 * palette_count;
  const std::size_t xor_stride = stride_of(width, depth);
  const std::size_t and_at = xor_at + xor_stride * static_cast<std::size_t>(height);
  const std::size_t and_stride = stride_of(width, 1);
  // The lambdas below index the data without checking, so this test of the furthest byte has to
  // come before their first use.
  if (and_at + and_stride * static_cast<std::size_t>(height) > data.size())
    return fail("the image data is cut short");

  const auto byte_at = [&](std::size_t at) { return static_cast<std::uint8_t>(data[at]); };
  // Rows are counted in file order, bottom row first, and colours are stored blue, green, red.
  // Only a 32-bit image carries alpha; the other depths come back opaque.
  const auto colour = [&](int x, int row_from_bottom) {
    const std::size_t row = xor_at + xor_stride * static_cast<std::size_t>(row_from_bottom);
    if (depth >= 24) {
      const std::size_t at = row + static_cast<std::size_t>(x * depth / 8);
      return Rgba{byte_at(at + 2), byte_at(at + 1), byte_at(at),
                  depth == 32 ? byte_at(at + 3) : std::uint8_t{255}};
    }
    const std::size_t bit = static_cast<std::size_t>(x * depth);
    // The leftmost pixel sits in the highest bits of a byte. At 4 bits, x = 3 starts at bit 12, so
    // byte 1 is shifted by 0 and its low half is the index.
    const unsigned shift = static_cast<unsigned>(8 - depth - static_cast<int>(bit % 8));
    const unsigned index = (byte_at(row + bit / 8) >> shift) & ((1U << depth) - 1U);
    // A table may be shorter than the depth can index. An index past its end reads as opaque
    // black, as the bytes there already belong to the XOR bitmap.
    if (index >= palette_count) return Rgba{0, 0, 0, 255};
    const std::size_t at = palette_at + 4 * index;
    return Rgba{byte_at(at + 2), byte_at(at + 1), byte_at(at), 255};
  };

  // A 32-bit image with any alpha is drawn by its alpha, the AND mask aside; every other
  // image by AND mask and colour: AND 0 paints the colour, AND 1 with black leaves the
  // screen, AND 1 with a light colour inverts it (kept opaque, marked as inverting).
  bool uses_alpha = false;
  if (depth == 32)
    for (int y = 0; y < height && !uses_alpha; ++y)
      for (int x = 0; x < width; ++x)
        if (colour(x, y).a != 0) {
          uses_alpha = true;
          break;
        }
  CursorPicture out{
      RgbaImage(width, height), std::vector<bool>(static_cast<std::size_t>(width * height)), {}};
  for (int y = 0; y < height; ++y) {
    // The picture has its top row first while the file starts at the bottom, so both bitmaps are
    // read from the mirrored row.
    const int from_bottom = height - 1 - y;
    for (int x = 0; x < width; ++x) {
      const Rgba c = colour(x, from_bottom);
      const std::size_t and_byte =
          and_at + and_stride * static_cast<std::size_t>(from_bottom) + static_cast<std::size_t>(x / 8);
      const bool and_bit = ((byte_at(and_byte) >> (7 - x % 8)) & 1U) != 0;
      Rgba shown = c;
      if (!uses_alpha) {
        // Only AND 1 with a dark colour becomes transparent. AND 1 with a light colour stays
        // opaque and is marked in the inverted list, which keeps it apart from a plain light
        // pixel.
        shown.a = !and_bit || !is_dark(c) ? 255 : 0;
        out.inverted[static_cast<std::size_t>(y * width + x)] = and_bit && !is_dark(c);
      }
      out.image.at(x, y) = shown;
    }
  }
  return out;
}

}  // namespace

std::string write_cur(const shape::CursorShape& shape, int size) {
  const std::uint32_t stride = stride_of(size, 1);
  const std::uint32_t bitmap_bytes = 2 * stride * static_cast<std::uint32_t>(size);
  // The 8 bytes are the two colour table entries of a 1-bit image. The sum goes into the directory
  // entry, so it must equal what is appended after the entry; at size 32 the bitmaps add 2 * 4 *
  // 32 = 256.
  const std::uint32_t image_bytes = kBitmapInfoBytes + 8 + bitmap_bytes;
  const PixelOffset hot = hot_spot_offset(shape);

  std::string out;
  out.reserve(kHeaderBytes + kEntryBytes + image_bytes);
  put_u16(out, 0);  // reserved
  put_u16(out, 2);  // type: cursor
  put_u16(out, 1);  // one image
  put_u8(out, static_cast<unsigned>(size));
  put_u8(out, static_cast<unsigned>(size));
  put_u8(out, 2);  // colours
  put_u8(out, 0);
  put_u16(out, static_cast<unsigned>(hot.x));
  put_u16(out, static_cast<unsigned>(hot.y));
  put_u32(out, image_bytes);
  put_u32(out, kHeaderBytes + kEntryBytes);

  append_one_bit_info(out, size, bitmap_bytes);

  // Rows are stored bottom row first; outside the 16x16 shape the image is transparent.
  const auto append_rows = [&](int first_word, unsigned outside) {
    for (int y = size - 1; y >= 0; --y) {
      std::uint32_t row_bits = 0;  // bit 31 = leftmost pixel
      const unsigned word = y < kSide ? shape.words[static_cast<std::size_t>(first_word + y)] : outside;
      // The shape's word fills the left 16 pixels. At size 32 the right half takes the outside
      // value; at size 16 the low half is only row padding and stays 0. Row 20 of a 32x32 image is
      // all ones in the AND mask and all zeros in the XOR bitmap, which leaves the screen as it
      // is.
      row_bits = static_cast<std::uint32_t>(word) << 16 | (size > kSide ? (outside & 0xFFFFU) : 0U);
      for (std::uint32_t byte = 0; byte < stride; ++byte)
        put_u8(out, byte < 4 ? row_bits >> (24 - 8 * byte) : 0U);
    }
  };
  append_rows(shape::kCursorMaskFirst, 0x0000);  // XOR bitmap
  append_rows(shape::kScreenMaskFirst, 0xFFFF);  // AND mask
  return out;
}

Result<CursorPicture> read_cur_picture(std::string_view bytes) {
  const auto reserved = get_u16(bytes, 0);
  const auto type = get_u16(bytes, 2);
  const auto count = get_u16(bytes, 4);
  // Having the count means that the two fields before it were read as well, so they can be
  // dereferenced without tests of their own.
  if (!count || *reserved != 0 || (*type != 1 && *type != 2)) return fail("not a Windows cursor file");
  if (*type == 1) return fail("a Windows icon, not a cursor (no hot spot)");
  if (*count == 0) return fail("the cursor file holds no image");

  // The entry closest to 16x16 from above, or the largest of those below it.
  std::size_t best = 0;
  int best_size = -1;
  for (std::size_t i = 0; i < *count; ++i) {
    const auto width = get_u8(bytes, kHeaderBytes + kEntryBytes * i);
    if (!width) return fail("the image directory is cut short");
    // The width field is one byte, so 256 is written as 0.
    const int size = *width == 0 ? 256 : static_cast<int>(*width);
    // Widths 48, 32 and 8 choose 32, while 8 and 12 choose 12. Equal widths keep the earlier
    // entry, and the current value of -1 lets the first entry win.
    const auto better = [](int candidate, int current) {
      if (current < 0) return true;
      if (candidate >= kSide) return current < kSide || candidate < current;
      return current < kSide && candidate > current;
    };
    if (better(size, best_size)) {
      best = i;
      best_size = size;
    }
  }
  const std::size_t entry = kHeaderBytes + kEntryBytes * best;
  const auto hot_x = get_u16(bytes, entry + 4);
  const auto hot_y = get_u16(bytes, entry + 6);
  const auto length = get_u32(bytes, entry + 8);
  const auto offset = get_u32(bytes, entry + 12);
  // The offset is compared first so that the subtraction cannot wrap round to a huge number and
  // let an overlong length through.
  if (!offset || *offset > bytes.size() || *length > bytes.size() - *offset)
    return fail("the image lies outside the file");
  const std::string_view data = bytes.substr(*offset, *length);
  Result<CursorPicture> decoded = looks_like_png(data) ? decode_png_entry(data) : decode_bitmap_entry(data);
  if (!decoded) return decoded.failure();
  decoded->hot = {static_cast<int>(*hot_x), static_cast<int>(*hot_y)};
  return decoded;
}

Result<shape::CursorShape> read_cur(std::string_view bytes) {
  const Result<CursorPicture> picture = read_cur_picture(bytes);
  if (!picture) return picture.failure();
  return fit_into_grid(kinds_of(*picture), *picture->hot);
}

}  // namespace glyphtool
