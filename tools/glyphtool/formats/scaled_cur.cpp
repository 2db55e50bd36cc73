/*
 * Writes a shape as a cursor file with one 1-bit image per size and recovers the shape from such a
 * file. Writing scales the shape for each size and puts the directory entries before the images,
 * so offsets are worked out from image_bytes before any pixels are appended. Reading tries the
 * usable entries from the smallest size up, turning masks into pixel kinds and undoing the
 * scaling, and hands the bytes to read_cur when none fits.
 */
#include "tools/glyphtool/formats/scaled_cur.h"

#include <map>

#include "tools/glyphtool/formats/bitmap_info.h"
#include "tools/glyphtool/formats/byte_order.h"
#include "tools/glyphtool/formats/cur_format.h"
#include "tools/glyphtool/formats/scaling.h"

namespace glyphtool {

namespace {

constexpr std::uint32_t kHeaderBytes = 6;
constexpr std::uint32_t kEntryBytes = 16;
constexpr std::uint32_t kPaletteBytes = 8;

// Bytes in one row of 1-bit pixels, padded to a multiple of four: 48 pixels need 6 bytes and take
// 8.
std::uint32_t stride_of(int width) { return static_cast<std::uint32_t>((width + 31) / 32 * 4); }

// Must equal what append_image adds, because entry lengths and offsets rest on it. The factor 2
// covers the XOR and AND bitmaps.
std::uint32_t image_bytes(int size) { return kBitmapInfoBytes + kPaletteBytes + 2 * stride_of(size) * size; }

bool xor_bit(PixelKind kind) { return kind == PixelKind::White || kind == PixelKind::Inverted; }
bool and_bit(PixelKind kind) { return kind == PixelKind::Transparent || kind == PixelKind::Inverted; }

void append_image(std::string& out, const ScaledShape& scaled) {
  const int size = scaled.size;
  const std::uint32_t stride = stride_of(size);
  append_one_bit_info(out, size, 2 * stride * static_cast<std::uint32_t>(size));
  // Rows are stored bottom row first, leftmost pixel in the high bit.
  const auto append_rows = [&](bool (*bit)(PixelKind)) {
    for (int y = size - 1; y >= 0; --y)
      for (std::uint32_t byte = 0; byte < stride; ++byte) {
        unsigned value = 0;
        for (int b = 0; b < 8; ++b) {
          const int x = static_cast<int>(byte) * 8 + b;
          // Bits past the width stay 0 as padding; at size 48 that is bytes 6 and 7 of each row.
          if (x < size && bit(scaled.at(x, y))) value |= 0x80U >> b;
        }
        put_u8(out, value);
      }
  };
  append_rows(xor_bit);
  append_rows(and_bit);
}

// A 1-bit, uncompressed image entry as kinds, or nothing for any other kind of entry.
std::optional<std::vector<PixelKind>> one_bit_kinds(std::string_view data, int size) {
  const std::optional<BitmapInfo> info = read_bitmap_info(data);
  if (!info || info->header_bytes < kBitmapInfoBytes || info->bits != 1 || info->compression != 0)
    return std::nullopt;
  // The stated height covers both bitmaps, so a 32-pixel image says 64.
  if (info->width != static_cast<std::uint32_t>(size) || info->height != 2 * static_cast<std::uint32_t>(size))
    return std::nullopt;
  const std::size_t palette = info->colours_used == 0 ? 2 : info->colours_used;
  if (palette > 2) return std::nullopt;
  const std::size_t palette_at = info->header_bytes;
  // Goes by the palette instead of assuming that index 1 is white: a colour other than black
  // counts as light, and the fourth byte is ignored.
  const auto light = [&](std::size_t index) {
    const auto bgr = get_u32(data, palette_at + 4 * index);
    return bgr && (*bgr & 0xFFFFFF) != 0;
  };
  const std::size_t stride = stride_of(size);
  const std::size_t xor_at = palette_at + 4 * palette;
  const std::size_t and_at = xor_at + stride * static_cast<std::size_t>(size);
  // Once both bitmaps are known to fit, bit() can index data without a check of its own.
  if (and_at + stride * static_cast<std::size_t>(size) > data.size()) return std::nullopt;
  const auto bit = [&](std::size_t rows_at, int x, int y) {
    // Row 0 is stored last: at size 32, pixel (9, 0) is in byte 31 * 4 + 1 = 125 of its bitmap, at
    // bit 6.
    const std::size_t at =
        rows_at + stride * static_cast<std::size_t>(size - 1 - y) + static_cast<std::size_t>(x / 8);
    return ((static_cast<std::uint8_t>(data[at]) >> (7 - x % 8)) & 1U) != 0;
  };
  std::vector<PixelKind> kinds(static_cast<std::size_t>(size * size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const bool white = light(bit(xor_at, x, y) ? 1 : 0);
      const bool screen = bit(and_at, x, y);
      kinds[static_cast<std::size_t>(y * size + x)] =
          screen ? (white ? PixelKind::Inverted : PixelKind::Transparent)
                 : (white ? PixelKind::White : PixelKind::Black);
    }
  return kinds;
}

}  // namespace

std::string write_scaled_cur(const shape::CursorShape& shape, const std::vector<int>& sizes) {
  std::string out;
  put_u16(out, 0);  // reserved
  put_u16(out, 2);  // cursor
  put_u16(out, static_cast<unsigned>(sizes.size()));
  std::vector<ScaledShape> images;
  // Images start after the header and the entries: three sizes put the first at 6 + 3 * 16 = 54.
  std::uint32_t offset = kHeaderBytes + kEntryBytes * static_cast<std::uint32_t>(sizes.size());
  for (const int size : sizes) {
    images.push_back(scale_shape(shape, size));
    put_u8(out, static_cast<unsigned>(size % 256));  // 0 means 256
    put_u8(out, static_cast<unsigned>(size % 256));
    put_u8(out, 2);  // colours
    put_u8(out, 0);
    put_u16(out, static_cast<unsigned>(images.back().hot.x));
    put_u16(out, static_cast<unsigned>(images.back().hot.y));
    put_u32(out, image_bytes(size));
    put_u32(out, offset);
    offset += image_bytes(size);
  }
  for (const ScaledShape& image : images) append_image(out, image);
  return out;
}

Result<shape::CursorShape> read_scaled_cur(std::string_view bytes, SingleImage single) {
  const auto type = get_u16(bytes, 2);
  const auto count = get_u16(bytes, 4);
  if (type && count && *type == 2 && (*count > 1 || single == SingleImage::Scaled)) {
    std::map<int, std::size_t> entries;  // by size, smallest first
    for (std::size_t i = 0; i < *count; ++i) {
      const auto width = get_u8(bytes, kHeaderBytes + kEntryBytes * i);
      const auto height = get_u8(bytes, kHeaderBytes + kEntryBytes * i + 1);
      if (!width || !height || *width != *height) continue;
      const int size = *width == 0 ? 256 : static_cast<int>(*width);
      // Of several entries with the same size only the first is kept, even if it later proves
      // unusable.
      if (is_pointer_size(size) && !entries.contains(size)) entries[size] = kHeaderBytes + kEntryBytes * i;
    }
    for (const auto& [size, entry] : entries) {
      const auto hot_x = get_u16(bytes, entry + 4);
      const auto hot_y = get_u16(bytes, entry + 6);
      const auto length = get_u32(bytes, entry + 8);
      const auto offset = get_u32(bytes, entry + 12);
      // The offset is the entry's last field, so having it means the earlier ones were read too.
      // Subtracting after the first test avoids a 32-bit sum that could wrap.
      if (!offset || *offset > bytes.size() || *length > bytes.size() - *offset) continue;
      const auto kinds = one_bit_kinds(bytes.substr(*offset, *length), size);
      if (!kinds) continue;
      const auto grid = unscale(*kinds, size);
      // The hot spot must be where scaling puts a shape pixel: at size 32, 6 goes back to 3 but 7
      // to nothing, and the next size is tried.
      const auto hot = unscaled_hot_spot({static_cast<int>(*hot_x), static_cast<int>(*hot_y)}, size);
      if (!grid || !hot) continue;
      shape::CursorShape shape;
      shape.words = words_of(*grid);
      set_hot_spot_from_offset(shape, *hot);
      return shape;
    }
  }
  return read_cur(bytes);
}

}  // namespace glyphtool
