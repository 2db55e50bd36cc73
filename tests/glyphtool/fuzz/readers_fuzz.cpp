// One format's reader under the fuzzer, the format chosen at build time by its row name
// (GLYPH_FUZZ_FORMAT, a row of format_table.h) and read and written through the same
// dispatchers the commands use. Whatever the bytes, the reader must return without
// crashing; what it accepts must be a shape that the format's writer writes and the
// reader then gives back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/glyphtool/formats/format_table.h"
#include "tools/glyphtool/formats/hot_spot.h"
#include "tools/glyphtool/formats/inverted_pixels.h"
#include "tools/glyphtool/formats/shape_codecs.h"

namespace {

using namespace glyphtool;

const FormatRow& fuzzed() {
  static const FormatRow& row = []() -> const FormatRow& {
    const auto form = form_named(GLYPH_FUZZ_FORMAT);
    if (!form) std::abort();
    return format_row(*form);
  }();
  return row;
}

// A format with a mask beside it reads the first half as the file, the second as its mask.
SourceBytes source_of(std::string_view bytes) {
  if (!fuzzed().mask_path) return {bytes, std::nullopt};
  return {bytes.substr(0, bytes.size() / 2), bytes.substr(bytes.size() / 2)};
}

Result<shape::CursorShape> round_trip(const shape::CursorShape& s) {
  EncodeSettings settings;
  settings.name = "f";
  settings.xcursor_sizes = {16, 32};
  const Result<Encoded> written = encode_shape(fuzzed().form, "f", s, settings);
  if (!written) return written.failure();
  const auto& files = written->files;
  return decode_shape(
      fuzzed().form, FormSource::Named,
      {files[0].bytes, files.size() > 1 ? std::optional<std::string_view>(files[1].bytes) : std::nullopt});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FormatRow& row = fuzzed();
  const auto first = decode_shape(row.form, FormSource::Named,
                                  source_of(std::string_view(reinterpret_cast<const char*>(data), size)));
  if (!first.has_value()) {
    if (first.error().empty() || first.error().find('\n') != std::string::npos) std::abort();
    return 0;
  }
  if (!first.error().empty()) std::abort();
  // A format that cannot hold inverted pixels never reads any.
  if (row.takes(kTakesInverted) && count_inverted(first->words) != 0) std::abort();
  shape::CursorShape expected = *first;
  if (row.hot_spot == HotSpotKind::None) expected.hotcol = expected.hotrow = 0;
  const auto second = round_trip(expected);
  if (!second.has_value()) std::abort();
  // An unmarked hot spot is written as the pixel offset 0, 0 and so comes back as the
  // first cell.
  if (row.hot_spot == HotSpotKind::PixelOffset && hot_spot_is_unmarked(expected))
    expected.hotcol = expected.hotrow = 1;
  if (!(*second == expected)) std::abort();
  return 0;
}
