// One reader of a pointer format under the fuzzer, chosen at build time. Whatever the
// bytes, the reader must return without crashing; what it accepts must be a shape that
// its format's writer writes and the reader then gives back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/glyphtool/formats/ani_format.h"
#include "tools/glyphtool/formats/asm_format.h"
#include "tools/glyphtool/formats/cur_format.h"
#include "tools/glyphtool/formats/inverted_pixels.h"
#include "tools/glyphtool/formats/pic_format.h"
#include "tools/glyphtool/formats/png_format.h"
#include "tools/glyphtool/formats/xbm_format.h"
#include "tools/glyphtool/formats/xcursor_format.h"

namespace {

using ShapeRead = glyphtool::Result<shape::CursorShape>;

ShapeRead read(std::string_view bytes) {
#if defined(GLYPH_FUZZ_CUR)
  return glyphtool::read_cur(bytes);
#elif defined(GLYPH_FUZZ_XCURSOR)
  return glyphtool::read_xcursor(bytes);
#elif defined(GLYPH_FUZZ_XBM)
  // The first half as the bitmap, the second as its mask.
  return glyphtool::read_xbm(bytes.substr(0, bytes.size() / 2), bytes.substr(bytes.size() / 2));
#elif defined(GLYPH_FUZZ_PNG)
  return glyphtool::read_png(bytes);
#elif defined(GLYPH_FUZZ_PIC)
  return glyphtool::read_pic(bytes);
#elif defined(GLYPH_FUZZ_ASM)
  return glyphtool::read_asm(bytes);
#elif defined(GLYPH_FUZZ_ANI)
  // The first frame stands for the animation; every frame goes through the same reader.
  const auto frames = glyphtool::read_ani(bytes);
  if (!frames) return frames.failure();
  return frames->front().shape;
#else
#error "choose a reader"
#endif
}

// The shape as the format writes it; formats without inverted pixels never give any.
ShapeRead round_trip(const shape::CursorShape& s) {
#if defined(GLYPH_FUZZ_CUR)
  return glyphtool::read_cur(glyphtool::write_cur(s, 32));
#elif defined(GLYPH_FUZZ_XCURSOR)
  return glyphtool::read_xcursor(glyphtool::write_xcursor(s, {16, 32}));
#elif defined(GLYPH_FUZZ_XBM)
  const auto pair = glyphtool::write_xbm("f", s);
  return glyphtool::read_xbm(pair.source, std::string_view(pair.mask));
#elif defined(GLYPH_FUZZ_PNG)
  return glyphtool::read_png(glyphtool::write_png(s));
#elif defined(GLYPH_FUZZ_PIC)
  return glyphtool::read_pic(glyphtool::write_pic(s));
#elif defined(GLYPH_FUZZ_ASM)
  return glyphtool::read_asm(glyphtool::write_asm("f", s));
#elif defined(GLYPH_FUZZ_ANI)
  const auto frames = glyphtool::read_ani(glyphtool::write_ani(glyphtool::still(s), {16, 32}));
  if (!frames) return frames.failure();
  return frames->front().shape;
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ShapeRead first = read(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!first.has_value()) {
    if (first.error().empty() || first.error().find('\n') != std::string::npos) std::abort();
    return 0;
  }
  if (!first.error().empty()) std::abort();
#if defined(GLYPH_FUZZ_XCURSOR) || defined(GLYPH_FUZZ_XBM) || defined(GLYPH_FUZZ_PNG)
  if (glyphtool::count_inverted(first->words) != 0) std::abort();
#endif
  shape::CursorShape expected = *first;
#if defined(GLYPH_FUZZ_PNG)
  expected.hotcol = expected.hotrow = 0;  // PNG holds no hot spot
#endif
  const ShapeRead second = round_trip(expected);
  if (!second.has_value()) std::abort();
#if defined(GLYPH_FUZZ_XBM)
  // An unmarked hot spot is written as the pixel offset 0, 0 and so comes back as the
  // first cell.
  if (expected.hotcol == 0 && expected.hotrow == 0) expected.hotcol = expected.hotrow = 1;
#endif
  if (!(*second == expected)) std::abort();
  return 0;
}
