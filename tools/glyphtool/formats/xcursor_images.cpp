/*
 * Turns a list of ARGB images into the bytes of an Xcursor file and back. Writing lays out the
 * whole table of contents first, with positions worked out from the image sizes, then the chunks
 * in the same order. Reading goes through the table, follows each image entry to its chunk and
 * checks it before storing a pixel. The first check that fails ends the reading, so a caller gets
 * all the images or one error.
 */
#include "tools/glyphtool/formats/xcursor_images.h"

#include <algorithm>

#include "tools/glyphtool/formats/byte_order.h"
#include "tools/glyphtool/formats/xcursor_layout.h"

namespace glyphtool {

namespace {

using namespace xcursor_layout;

constexpr std::uint32_t kLargestSide = 1024;

}  // namespace

// Checks nothing: each image must hold exactly width * height pixels, as the positions come from
// the sides but the data from the vector.
std::string encode_xcursor_images(const std::vector<XcursorImage>& images) {
  const auto count = static_cast<std::uint32_t>(images.size());
  std::string out;
  out += "Xcur";
  put_u32(out, kFileHeaderBytes);
  put_u32(out, kFileVersion);
  put_u32(out, count);
  // Chunks start right after the table: two 24x24 images put the first at 16 + 2 * 12 = 40 and the
  // second at 40 + 36 + 4 * 576 = 2380.
  std::uint32_t position = kFileHeaderBytes + kTocEntryBytes * count;
  for (const XcursorImage& image : images) {
    put_u32(out, kImageType);
    put_u32(out, image.nominal_size);
    put_u32(out, position);
    position += kImageHeaderBytes + 4 * image.width * image.height;
  }
  out.reserve(position);
  for (const XcursorImage& image : images) {
    put_u32(out, kImageHeaderBytes);
    put_u32(out, kImageType);
    put_u32(out, image.nominal_size);
    put_u32(out, kImageVersion);
    put_u32(out, image.width);
    put_u32(out, image.height);
    put_u32(out, image.xhot);
    put_u32(out, image.yhot);
    put_u32(out, image.delay_ms);
    for (const std::uint32_t argb : image.pixels) put_u32(out, argb);
  }
  return out;
}

Result<DecodedXcursor> decode_xcursor_images(std::string_view bytes) {
  if (!bytes.starts_with("Xcur")) return fail("not an Xcursor file");
  const auto header = get_u32(bytes, 4);
  const auto count = get_u32(bytes, 12);
  if (!header || !count || *header < kFileHeaderBytes) return fail("the Xcursor header is cut short");
  // The min keeps the subtraction from wrapping when the header claims to be longer than the file.
  // With a 16-byte header, 100 bytes have room for 84 / 12 = 7 entries.
  if (*count > (bytes.size() - std::min<std::size_t>(*header, bytes.size())) / kTocEntryBytes)
    return fail("the Xcursor table of contents is cut short");

  DecodedXcursor out;
  // Distinct image chunks hold four bytes a pixel, so more pixels than that means the
  // table names one chunk again and again: a small file that would decode to terabytes.
  std::size_t pixels_total = 0;
  for (std::uint32_t i = 0; i < *count; ++i) {
    const std::size_t entry = *header + static_cast<std::size_t>(kTocEntryBytes) * i;
    const auto type = get_u32(bytes, entry);
    const auto position = get_u32(bytes, entry + 8);
    if (!type || !position) return fail("the Xcursor table of contents is cut short");
    if (*type != kImageType) {
      ++out.other_chunks;
      continue;
    }
    const std::size_t at = *position;
    const auto chunk_header = get_u32(bytes, at);
    const auto chunk_type = get_u32(bytes, at + 4);
    const auto nominal = get_u32(bytes, at + 8);
    const auto width = get_u32(bytes, at + 16);
    const auto height = get_u32(bytes, at + 20);
    const auto xhot = get_u32(bytes, at + 24);
    const auto yhot = get_u32(bytes, at + 28);
    const auto delay = get_u32(bytes, at + 32);
    // Numbers table entries, skipped chunks included.
    const std::string which = "Xcursor image " + std::to_string(i + 1);
    // The delay is the last field read, so once it is there the ones before it are too, and they
    // are used without a test.
    if (!delay || *chunk_header < kImageHeaderBytes) return fail(which + ": the header is cut short");
    if (*chunk_type != kImageType) return fail(which + ": the table of contents points at another chunk");
    if (*width == 0 || *height == 0 || *width > kLargestSide || *height > kLargestSide)
      return fail(which + " has no usable size (" + std::to_string(*width) + "x" + std::to_string(*height) +
                  ")");
    if (*xhot >= *width || *yhot >= *height) return fail(which + ": the hot spot lies outside the image");
    const std::size_t pixels_at = at + *chunk_header;
    const std::size_t pixel_count = static_cast<std::size_t>(*width) * *height;
    if (pixels_at > bytes.size() || (bytes.size() - pixels_at) / 4 < pixel_count)
      return fail(which + " is cut short");
    pixels_total += pixel_count;
    // Tested before the pixels are allocated. A 2380-byte file allows 595 pixels, so a second
    // entry naming its one 24x24 chunk brings 576 to 1152 and is refused.
    if (pixels_total > bytes.size() / 4)
      return fail("the Xcursor table of contents names one image chunk more than once");
    XcursorImage image{*nominal, *width, *height, *xhot, *yhot, *delay, {}};
    image.pixels.resize(pixel_count);
    for (std::size_t p = 0; p < pixel_count; ++p) image.pixels[p] = *get_u32(bytes, pixels_at + 4 * p);
    out.images.push_back(std::move(image));
  }
  if (out.images.empty()) return fail("the Xcursor file holds no image");
  return out;
}

}  // namespace glyphtool
