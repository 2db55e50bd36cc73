#include "shape/number_forms.h"

namespace shape {

namespace {

int hex_digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::int16_t as_pattern(long value) { return static_cast<std::int16_t>(static_cast<Word>(value & 0xFFFF)); }

}  // namespace

std::string hex_text(Word word) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(4, '0');
  for (int i = 3; i >= 0; --i) {
    text[static_cast<std::size_t>(i)] = kDigits[word & 0xFU];
    word = static_cast<Word>(word >> 4);
  }
  return text;
}

std::string print_form(int number) {
  const long long value = number;
  std::string text = value < 0 ? "-" : " ";
  text += std::to_string(value < 0 ? -value : value);
  text += ' ';
  return text;
}

std::string write_form(int number) { return std::to_string(number); }

std::optional<NumberRead> read_number(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;

  // A value that cannot be a 16-bit word (more than 0xFFFF, or decimal outside
  // -32768..65535) is refused rather than cut down: in a hand-edited file it is a typo,
  // and keeping its low bits would load a different shape without a word of warning.
  // Digits are still counted while refusing, and the sum is capped so it cannot overflow.
  constexpr long kCap = 0x10000;

  if (pos + 1 < text.size() && text[pos] == '&' && (text[pos + 1] == 'h' || text[pos + 1] == 'H')) {
    std::size_t end = pos + 2;
    long value = 0;
    for (int digit; end < text.size() && (digit = hex_digit_value(text[end])) >= 0; ++end) {
      value = value * 16 + digit;
      if (value > kCap) value = kCap;
    }
    if (end == pos + 2 || value > 0xFFFF) return std::nullopt;  // "&h" alone is no number
    return NumberRead{as_pattern(value), end};
  }

  std::size_t end = pos;
  bool negative = false;
  if (end < text.size() && (text[end] == '-' || text[end] == '+')) {
    negative = text[end] == '-';
    ++end;
  }
  const std::size_t digits_start = end;
  long value = 0;
  for (; end < text.size() && text[end] >= '0' && text[end] <= '9'; ++end) {
    value = value * 10 + (text[end] - '0');
    if (value > kCap) value = kCap;
  }
  if (end == digits_start) return std::nullopt;
  if (negative) value = -value;
  if (value < -32768 || value > 0xFFFF) return std::nullopt;
  return NumberRead{as_pattern(value), end};
}

}  // namespace shape
