#include "tools/glyphtool/formats/xcursor_format.h"

#include <algorithm>
#include <optional>
#include <string>

#include "tools/glyphtool/formats/byte_order.h"
#include "tools/glyphtool/formats/hot_spot.h"
#include "tools/glyphtool/formats/kind_image.h"
#include "tools/glyphtool/formats/pixel_grid.h"
#include "tools/glyphtool/formats/scaling.h"
#include "tools/glyphtool/formats/xcursor_animation.h"
#include "tools/glyphtool/formats/xcursor_images.h"
#include "tools/glyphtool/formats/xcursor_layout.h"

namespace glyphtool {

using namespace xcursor_layout;

std::string write_xcursor(const shape::CursorShape& shape, const std::vector<int>& sizes) {
  return write_xcursor_animation(still(shape), sizes);
}

namespace {

// Colours are premultiplied by alpha; only opaque pixels count as coloured.
PixelKind kind_of_argb(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  const std::uint32_t luma = 299 * ((argb >> 16) & 0xFF) + 587 * ((argb >> 8) & 0xFF) + 114 * (argb & 0xFF);
  return alpha < 128                       ? PixelKind::Transparent
         : luma < 128 * alpha * 1000 / 255 ? PixelKind::Black
                                           : PixelKind::White;
}

// 16 first, then the other multiples of 16 by size, then smaller images.
std::uint32_t rank(std::uint32_t size) {
  return size == 16 ? 0U : size % 16 == 0 ? size : 0x10000U + (16 - std::min<std::uint32_t>(size, 16));
}

// An image of the table of contents: where it lies and its nominal size.
struct TocImage {
  std::uint32_t position = 0;
  std::uint32_t size = 0;
};

// The chosen nominal size's first image, and how many images (frames) share that size.
struct Choice {
  std::optional<TocImage> image;
  std::uint32_t frames = 0;
};

Result<Choice> choose_image(std::string_view bytes, std::uint32_t header, std::uint32_t count) {
  std::vector<TocImage> images;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t at = header + static_cast<std::size_t>(kTocEntryBytes) * i;
    const auto type = get_u32(bytes, at);
    const auto subtype = get_u32(bytes, at + 4);
    const auto position = get_u32(bytes, at + 8);
    if (!type || !subtype || !position) return fail("the Xcursor table of contents is cut short");
    if (*type == kImageType && *subtype != 0) images.push_back({*position, *subtype});
  }
  Choice choice;
  for (const TocImage& image : images)
    if (!choice.image || rank(image.size) < rank(choice.image->size)) choice.image = image;
  for (const TocImage& image : images)
    if (choice.image && image.size == choice.image->size) ++choice.frames;
  return choice;
}

}  // namespace

Result<shape::CursorShape> read_xcursor(std::string_view bytes) {
  if (!bytes.starts_with("Xcur")) return fail("not an Xcursor file");
  const auto header = get_u32(bytes, 4);
  const auto count = get_u32(bytes, 12);
  if (!header || !count || *header < kFileHeaderBytes) return fail("the Xcursor header is cut short");

  const Result<Choice> choice = choose_image(bytes, *header, *count);
  if (!choice) return choice.failure();
  if (!choice->image) return fail("the Xcursor file holds no image");
  const std::uint32_t nominal = choice->image->size;
  // Several images of one nominal size are the frames of an animation; reading one of
  // them would drop the rest without a word.
  if (choice->frames > 1)
    return fail("the Xcursor holds " + std::to_string(choice->frames) + " frames at nominal size " +
                std::to_string(nominal) + " (an animated cursor); only a still cursor is read");

  const std::size_t at = choice->image->position;
  const auto width = get_u32(bytes, at + 16);
  const auto height = get_u32(bytes, at + 20);
  const auto hot_x = get_u32(bytes, at + 24);
  const auto hot_y = get_u32(bytes, at + 28);
  const auto image_header = get_u32(bytes, at);
  if (!hot_y || !image_header || *image_header < kImageHeaderBytes)
    return fail("an Xcursor image header is cut short");
  if (*width == 0 || *height == 0 || *width > 0x7FFF || *height > 0x7FFF)
    return fail("an Xcursor image has no usable size");
  const std::size_t pixels_at = at + *image_header;
  if (pixels_at > bytes.size() || (bytes.size() - pixels_at) / 4 < static_cast<std::size_t>(*width) * *height)
    return fail("an Xcursor image is cut short");
  if (*hot_x >= *width || *hot_y >= *height)
    return fail("the hot spot (x " + std::to_string(*hot_x) + ", y " + std::to_string(*hot_y) +
                ") lies outside the Xcursor image");

  KindImage image{static_cast<int>(*width), static_cast<int>(*height), {}};
  image.kinds.reserve(static_cast<std::size_t>(*width) * *height);
  for (std::size_t i = 0; i < static_cast<std::size_t>(*width) * *height; ++i)
    image.kinds.push_back(kind_of_argb(*get_u32(bytes, pixels_at + 4 * i)));
  const PixelOffset hot{static_cast<int>(*hot_x), static_cast<int>(*hot_y)};

  // A larger square image is taken as the shape drawn at that size when it is exactly
  // that (scaling.h: whole factors are plain pixel doubling, tripling...), before its
  // content is tried in one 16x16 square as in a .cur: a small shape drawn at 24 would
  // otherwise fit the square and read back one and a half times its size. The hot spot
  // is the shape pixel that shows it.
  std::string not_scaled;
  if (image.width == image.height && image.width > kSide && is_pointer_size(image.width)) {
    const int size = image.width;
    if (const std::optional<PixelGrid> grid = unscale(image.kinds, size)) {
      shape::CursorShape shape;
      shape.words = words_of(*grid);
      set_hot_spot_from_offset(shape, {source_pixel(hot.x, size), source_pixel(hot.y, size)});
      return shape;
    }
    not_scaled = "the " + std::to_string(size) + "x" + std::to_string(size) +
                 " image is not a 16x16 shape drawn at that size, and ";
  }
  Result<shape::CursorShape> fitted = fit_into_grid(image, hot);
  if (!fitted) return fail(not_scaled + fitted.error());
  return fitted;
}

namespace {

CursorPicture picture_of(const XcursorImage& image) {
  CursorPicture picture{RgbaImage(static_cast<int>(image.width), static_cast<int>(image.height)),
                        {},
                        PixelOffset{static_cast<int>(image.xhot), static_cast<int>(image.yhot)}};
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    // A colour brighter than its alpha (no straight form) is taken at full strength.
    const std::uint32_t argb = image.pixels[i];
    const std::uint32_t alpha = argb >> 24;
    const auto channel = [alpha](std::uint32_t c) {
      return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min<std::uint32_t>(255, c * 255 / alpha));
    };
    picture.image.pixels[i] = {channel((argb >> 16) & 0xFF), channel((argb >> 8) & 0xFF),
                               channel(argb & 0xFF), static_cast<std::uint8_t>(alpha)};
  }
  return picture;
}

}  // namespace

Result<std::vector<TimedPicture>> read_xcursor_pictures(std::string_view bytes) {
  const Result<DecodedXcursor> decoded = decode_xcursor_images(bytes);
  if (!decoded) return decoded.failure();
  const auto distance = [](std::uint32_t size) { return size > 16 ? size - 16 : 16 - size; };
  const XcursorImage* chosen = nullptr;
  for (const XcursorImage& image : decoded->images)
    if (chosen == nullptr || distance(image.nominal_size) < distance(chosen->nominal_size) ||
        (distance(image.nominal_size) == distance(chosen->nominal_size) &&
         image.nominal_size > chosen->nominal_size))
      chosen = &image;
  if (chosen == nullptr) return fail("the Xcursor file holds no image");
  std::vector<TimedPicture> frames;
  for (const XcursorImage& image : decoded->images)
    if (image.nominal_size == chosen->nominal_size)
      frames.push_back({picture_of(image), image.nominal_size, image.delay_ms});
  return frames;
}

Result<CursorPicture> read_xcursor_picture(std::string_view bytes) {
  Result<std::vector<TimedPicture>> frames = read_xcursor_pictures(bytes);
  if (!frames) return frames.failure();
  if (frames->size() > 1)
    return fail("the Xcursor holds " + std::to_string(frames->size()) + " frames at nominal size " +
                std::to_string(frames->front().nominal_size) +
                " (an animated cursor); only a still cursor is read");
  return std::move(frames->front().picture);
}

}  // namespace glyphtool
