/*
 * Writes an animation as Xcursor images at several sizes, and reads one back from a size that
 * shrinks exactly to 16x16. Writing goes from scale_shape through argb_of to
 * encode_xcursor_images, with sizes in the outer loop and frames in the inner. Reading decodes the
 * images, tries the nominal sizes in rising order and converts each image with frame_of; the first
 * size whose images all convert is returned.
 */
#include "tools/glyphtool/formats/xcursor_animation.h"

#include <algorithm>
#include <set>

#include "tools/glyphtool/formats/scaling.h"
#include "tools/glyphtool/formats/xcursor_images.h"
#include "tools/glyphtool/formats/xcursor_layout.h"

namespace glyphtool {

namespace {

constexpr std::uint32_t kOpaqueBlack = 0xFF000000;
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;

// kind_of undoes this for black, white and transparent, so those survive a write and a read.
std::uint32_t argb_of(PixelKind kind) {
  switch (kind) {
    case PixelKind::Black: return kOpaqueBlack;
    case PixelKind::White: return kOpaqueWhite;
    case PixelKind::Inverted: return kOpaqueBlack;  // not expected: replaced before writing
    case PixelKind::Transparent: return 0;
  }
  return 0;
}

// Premultiplied ARGB as a pointer pixel: alpha below half is transparent, of the rest
// dark is black and light is white.
PixelKind kind_of(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  if (alpha < 128) return PixelKind::Transparent;
  const std::uint32_t luma = 299 * ((argb >> 16) & 0xFF) + 587 * ((argb >> 8) & 0xFF) + 114 * (argb & 0xFF);
  // The weights add up to 1000, and the limit shrinks with alpha because the colours are
  // premultiplied. At alpha 255 it is 128000, so grey 127 is black and 128 white; at alpha 128 it
  // is 64250, so grey 64 is black and 65 white.
  return luma < 128 * alpha * 1000 / 255 ? PixelKind::Black : PixelKind::White;
}

std::optional<Frame> frame_of(const XcursorImage& image) {
  if (image.width != image.nominal_size || image.height != image.nominal_size) return std::nullopt;
  const int size = static_cast<int>(image.nominal_size);
  std::vector<PixelKind> kinds(image.pixels.size());
  std::transform(image.pixels.begin(), image.pixels.end(), kinds.begin(), kind_of);
  const auto grid = unscale(kinds, size);
  const auto hot = unscaled_hot_spot({static_cast<int>(image.xhot), static_cast<int>(image.yhot)}, size);
  if (!grid || !hot) return std::nullopt;
  Frame frame{{}, image.delay_ms};
  frame.shape.words = words_of(*grid);
  set_hot_spot_from_offset(frame.shape, *hot);
  return frame;
}

}  // namespace

std::string write_xcursor_animation(const Animation& frames, const std::vector<int>& sizes) {
  std::vector<XcursorImage> images;
  for (const int size : sizes)
    for (const Frame& frame : frames) {
      const ScaledShape scaled = scale_shape(frame.shape, size);
      const auto side = static_cast<std::uint32_t>(size);
      XcursorImage image{side,
                         side,
                         side,
                         static_cast<std::uint32_t>(scaled.hot.x),
                         static_cast<std::uint32_t>(scaled.hot.y),
                         frame.delay_ms,
                         std::vector<std::uint32_t>(scaled.kinds.size())};
      std::transform(scaled.kinds.begin(), scaled.kinds.end(), image.pixels.begin(), argb_of);
      images.push_back(std::move(image));
    }
  return encode_xcursor_images(images);
}

std::uint64_t xcursor_animation_bytes(const Animation& frames, const std::vector<int>& sizes) {
  using namespace xcursor_layout;
  std::uint64_t bytes = kFileHeaderBytes;
  for (const int size : sizes) {
    const std::uint64_t side = static_cast<std::uint64_t>(size);
    // Each frame at each size costs one table entry, one image header and 4 bytes a pixel: 1024
    // pixel bytes at size 16, 262144 at size 256.
    bytes += (kTocEntryBytes + kImageHeaderBytes + 4 * side * side) * std::uint64_t{frames.size()};
  }
  return bytes;
}

Result<Animation> read_xcursor_animation(std::string_view bytes) {
  const Result<DecodedXcursor> file = decode_xcursor_images(bytes);
  if (!file) return file.failure();
  // The set drops duplicates and keeps the sizes in rising order, which is what makes 16 come
  // first.
  std::set<std::uint32_t> sizes;
  for (const XcursorImage& image : file->images)
    if (is_pointer_size(static_cast<int>(image.nominal_size))) sizes.insert(image.nominal_size);
  for (const std::uint32_t size : sizes) {
    Animation read;
    for (const XcursorImage& image : file->images) {
      if (image.nominal_size != size) continue;
      const auto frame = frame_of(image);
      if (!frame) {
        // One image that is no exact scaling rules out the whole size, so an animation is not
        // returned with frames left out.
        read.clear();
        break;
      }
      read.push_back(*frame);
    }
    if (!read.empty()) return read;
  }
  return fail(
      "no size of this Xcursor file is a 16x16 shape drawn larger (sizes 16 to 256, square, hot spot on a "
      "scaled pixel)");
}

}  // namespace glyphtool
