/*
 * Decodes UTF-8 into Unicode characters and finds the code page 437 code of each: values below
 * 0x80 pass through unchanged, and the rest are searched for in a fixed table. Results keep the
 * order of the text, with an empty entry standing for whatever has no code, so one bad character
 * does not lose those around it.
 */
#include "platform/hosts/text_input.h"

#include <array>
#include <utility>

namespace platform {

namespace {

// The upper half of code page 437 that keyboards can type: accented letters, currency,
// a few Greek letters and signs.
constexpr std::array<std::pair<char32_t, std::uint8_t>, 64> kUpperHalf = {{
    {0x00C7, 0x80}, {0x00FC, 0x81}, {0x00E9, 0x82}, {0x00E2, 0x83}, {0x00E4, 0x84}, {0x00E0, 0x85},
    {0x00E5, 0x86}, {0x00E7, 0x87}, {0x00EA, 0x88}, {0x00EB, 0x89}, {0x00E8, 0x8A}, {0x00EF, 0x8B},
    {0x00EE, 0x8C}, {0x00EC, 0x8D}, {0x00C4, 0x8E}, {0x00C5, 0x8F}, {0x00C9, 0x90}, {0x00E6, 0x91},
    {0x00C6, 0x92}, {0x00F4, 0x93}, {0x00F6, 0x94}, {0x00F2, 0x95}, {0x00FB, 0x96}, {0x00F9, 0x97},
    {0x00FF, 0x98}, {0x00D6, 0x99}, {0x00DC, 0x9A}, {0x00A2, 0x9B}, {0x00A3, 0x9C}, {0x00A5, 0x9D},
    {0x20A7, 0x9E}, {0x0192, 0x9F}, {0x00E1, 0xA0}, {0x00ED, 0xA1}, {0x00F3, 0xA2}, {0x00FA, 0xA3},
    {0x00F1, 0xA4}, {0x00D1, 0xA5}, {0x00AA, 0xA6}, {0x00BA, 0xA7}, {0x00BF, 0xA8}, {0x2310, 0xA9},
    {0x00AC, 0xAA}, {0x00BD, 0xAB}, {0x00BC, 0xAC}, {0x00A1, 0xAD}, {0x00AB, 0xAE}, {0x00BB, 0xAF},
    {0x00DF, 0xE1}, {0x03B1, 0xE0}, {0x03C0, 0xE3}, {0x03A3, 0xE4}, {0x03C3, 0xE5}, {0x00B5, 0xE6},
    {0x03A9, 0xEA}, {0x03B4, 0xEB}, {0x00B1, 0xF1}, {0x2265, 0xF2}, {0x2264, 0xF3}, {0x00F7, 0xF6},
    {0x00B0, 0xF8}, {0x00B7, 0xFA}, {0x00B2, 0xFD}, {0x00A0, 0xFF},
}};

}  // namespace

std::optional<std::uint8_t> cp437_from_codepoint(char32_t codepoint) {
  if (codepoint < 0x80) return static_cast<std::uint8_t>(codepoint);
  for (const auto& [unicode, code] : kUpperHalf) {
    if (unicode == codepoint) return code;
  }
  return std::nullopt;
}

std::vector<std::optional<std::uint8_t>> cp437_from_utf8(std::string_view text) {
  std::vector<std::optional<std::uint8_t>> codes;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Stays 0 for a byte that cannot begin a character, such as a stray continuation byte 0x80 to
    // 0xBF, which marks it as malformed below.
    int length = 0;
    char32_t codepoint = 0;
    if (lead < 0x80) {
      length = 1;
      codepoint = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      codepoint = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      codepoint = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      codepoint = lead & 0x07u;
    }
    // The length is checked before the loop reads ahead, so a sequence cut off by the end of the
    // text is never read past it.
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
      } else {
        // Each continuation byte adds six bits: C3 A9 starts as 3, becomes 0xE9, and the table
        // gives 0x82.
        codepoint = (codepoint << 6) | (next & 0x3Fu);
      }
    }
    if (!valid) {
      // A malformed sequence counts as one unknown character and resynchronises on
      // the next byte.
      codes.emplace_back(std::nullopt);
      // Only the lead byte is skipped, so a cut-off E2 82 at the end yields two empty entries, one
      // for each byte.
      ++i;
      continue;
    }
    codes.push_back(cp437_from_codepoint(codepoint));
    i += static_cast<std::size_t>(length);
  }
  return codes;
}

}  // namespace platform
