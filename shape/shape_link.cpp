/*
 * Turns a shape and its cursor name into one run of link characters and back. Writing checks the
 * hot spot and the name first, then appends prefix, words, numbers and encoded name. Reading
 * strips the prefix, cuts three fields off at their dots and takes the rest as the name; it
 * returns a shape only once every part has passed, so a caller gets all of it or nothing. Both
 * directions apply the same limits to hot spot and name.
 */
#include "shape/shape_link.h"

#include <array>

namespace shape {

namespace {

constexpr std::string_view kPrefix = "shape=1.";
constexpr std::string_view kDigits = "0123456789ABCDEF";
constexpr std::size_t kWordDigits = 4 * 32;

bool stands_as_itself(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

std::optional<int> hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

// 0..16 written as the fragment writes it: "0" or digits without a leading zero.
std::optional<std::int16_t> hot_spot_number(std::string_view text) {
  // At most two characters keep the value at 99 or below, so the sum cannot overflow; "07" fails
  // here, while "17" passes and fails the range check.
  if (text.empty() || text.size() > 2 || (text.size() == 2 && text[0] == '0')) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > kMostHotSpot) return std::nullopt;
  return static_cast<std::int16_t>(value);
}

std::optional<std::string> percent_decoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (stands_as_itself(text[i])) {
      out += text[i];
      continue;
    }
    if (text[i] != '%' || i + 2 >= text.size()) return std::nullopt;
    const auto high = hex_digit(text[i + 1]);
    const auto low = hex_digit(text[i + 2]);
    if (!high || !low) return std::nullopt;
    out += static_cast<char>(*high * 16 + *low);
    i += 2;
  }
  return out;
}

}  // namespace

bool linkable_cursor_name(std::string_view name) {
  if (name.size() > kMostCursorName) return false;
  for (const char c : name) {
    // Where char is signed, bytes from 0x80 up would be negative and fall below 32, so without the
    // cast they would be refused as control characters.
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code == 127) return false;
  }
  return true;
}

std::optional<std::string> shape_link_fragment(const LinkedShape& linked) {
  const CursorShape& shape = linked.shape;
  if (shape.hotcol < 0 || shape.hotcol > kMostHotSpot || shape.hotrow < 0 || shape.hotrow > kMostHotSpot ||
      !linkable_cursor_name(linked.cursor_name)) {
    return std::nullopt;
  }
  std::string out(kPrefix);
  for (const Word word : shape.words) {
    for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(word >> shift) & 0xF];
  }
  out += "." + std::to_string(shape.hotcol) + "." + std::to_string(shape.hotrow) + ".";
  for (const char c : linked.cursor_name) {
    if (stands_as_itself(c)) {
      out += c;
    } else {
      // Both halves index kDigits, so the byte must not be negative: 0xE9 gives 14 and 9, written
      // "%E9".
      const auto code = static_cast<unsigned char>(c);
      out += '%';
      out += kDigits[code >> 4];
      out += kDigits[code & 0xF];
    }
  }
  return out;
}

std::optional<LinkedShape> read_shape_link(std::string_view fragment) {
  if (!fragment.starts_with(kPrefix)) return std::nullopt;
  fragment.remove_prefix(kPrefix.size());
  // Four fields: the words, the two hot spot numbers and the name; only the name may
  // hold a dot of its own, so the first three dots end the first three fields.
  std::array<std::string_view, 3> fields;
  for (std::string_view& field : fields) {
    const std::size_t dot = fragment.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    field = fragment.substr(0, dot);
    fragment.remove_prefix(dot + 1);
  }
  if (fields[0].size() != kWordDigits) return std::nullopt;
  LinkedShape linked;
  for (std::size_t i = 0; i < kWordDigits; ++i) {
    const auto digit = hex_digit(fields[0][i]);
    if (!digit) return std::nullopt;
    Word& word = linked.shape.words[i / 4];
    // Four shifts of four bits push out all the word held before, so the digits 9, F, F, F leave
    // 0x9FFF whatever it started as.
    word = static_cast<Word>((word << 4) | *digit);
  }
  const auto hotcol = hot_spot_number(fields[1]);
  const auto hotrow = hot_spot_number(fields[2]);
  auto name = percent_decoded(fragment);
  // The name rule is applied after decoding, so "%0A" is refused as a control character and the
  // limit of 16 counts decoded bytes, not the three characters an encoded one takes.
  if (!hotcol || !hotrow || !name || !linkable_cursor_name(*name)) return std::nullopt;
  linked.shape.hotcol = *hotcol;
  linked.shape.hotrow = *hotrow;
  linked.cursor_name = std::move(*name);
  return linked;
}

}  // namespace shape
