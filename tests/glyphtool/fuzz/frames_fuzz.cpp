// The readers behind the theme commands under the fuzzer, one chosen at build time:
// multi-size .cur files, Xcursor animations, every frame of an .ani, xcursorgen configs
// and the recognition of a form by its content. Whatever the bytes, a reader returns
// without crashing, its refusal is one line, and what it accepts its writer writes and
// it then reads back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/glyphtool/formats/ani_format.h"
#include "tools/glyphtool/formats/form_recognition.h"
#include "tools/glyphtool/formats/hot_spot.h"
#include "tools/glyphtool/formats/scaled_cur.h"
#include "tools/glyphtool/formats/xcursor_animation.h"
#include "tools/glyphtool/formats/xcursorgen_config.h"

namespace {

template <typename T>
void expect_one_line_refusal(const glyphtool::Result<T>& read) {
  if (read.error().empty() || read.error().find('\n') != std::string::npos) std::abort();
}

// The same shape as a written file gives back: the same pixels, and the same hot spot
// where it names a cell of the grid (an unmarked one, or one beyond the grid, is written
// as the nearest pixel offset the format holds).
[[maybe_unused]] bool same_shape(const shape::CursorShape& read, const shape::CursorShape& written) {
  if (read.words != written.words) return false;
  return !glyphtool::hot_spot_is_cell(written) ||
         (read.hotcol == written.hotcol && read.hotrow == written.hotrow);
}

[[maybe_unused]] bool same_frames(const glyphtool::Animation& read, const glyphtool::Animation& written) {
  if (read.size() != written.size()) return false;
  for (std::size_t i = 0; i < read.size(); ++i)
    if (!same_shape(read[i].shape, written[i].shape) || read[i].delay_ms != written[i].delay_ms) return false;
  return true;
}

void fuzz(std::string_view bytes) {
#if defined(GLYPH_FUZZ_SCALED_CUR)
  for (const auto single : {glyphtool::SingleImage::Scaled, glyphtool::SingleImage::Corner}) {
    const auto first = glyphtool::read_scaled_cur(bytes, single);
    if (!first) {
      expect_one_line_refusal(first);
      continue;
    }
    const auto second = glyphtool::read_scaled_cur(glyphtool::write_scaled_cur(*first, {16, 32, 48}),
                                                   glyphtool::SingleImage::Scaled);
    if (!second || !same_shape(*second, *first)) std::abort();
  }
#elif defined(GLYPH_FUZZ_XCURSOR_ANIMATION)
  const auto first = glyphtool::read_xcursor_animation(bytes);
  if (!first) return expect_one_line_refusal(first);
  const auto second = glyphtool::read_xcursor_animation(glyphtool::write_xcursor_animation(*first, {16, 24}));
  if (!second || *second != *first) std::abort();
#elif defined(GLYPH_FUZZ_ANI_FRAMES)
  // Every step, not only the first: each frame's cursor and time.
  const auto first = glyphtool::read_ani(bytes);
  if (!first) return expect_one_line_refusal(first);
  if (first->size() > glyphtool::kMostFrames) std::abort();
  for (const glyphtool::Frame& frame : *first)
    if (first->size() > 1 && (frame.delay_ms == 0 || frame.delay_ms > glyphtool::kLongestDelayMs))
      std::abort();
  const auto second = glyphtool::read_ani(glyphtool::write_ani(*first, {16, 32}));
  if (!second || !same_frames(*second, *first)) std::abort();
#elif defined(GLYPH_FUZZ_CONFIG)
  const auto first = glyphtool::parse_xcursorgen_config(bytes);
  if (!first) return expect_one_line_refusal(first);
  const auto second = glyphtool::parse_xcursorgen_config(glyphtool::write_xcursorgen_config(*first));
  if (!second || *second != *first) std::abort();
#elif defined(GLYPH_FUZZ_FORM)
  // Any bytes get one answer, and the same one again.
  if (glyphtool::form_of_content(bytes) != glyphtool::form_of_content(std::string(bytes))) std::abort();
#else
#error "choose a reader"
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
