#include "tools/glyphtool/theme/cursor_argument.h"

#include <cctype>
#include <charconv>

#include "tools/glyphtool/formats/animation.h"
#include "tools/glyphtool/formats/shape_loading.h"

namespace glyphtool {

namespace {

std::string lower_case(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::vector<std::string> split_at_commas(std::string_view text) {
  std::vector<std::string> parts;
  while (true) {
    const auto comma = text.find(',');
    parts.emplace_back(text.substr(0, comma));
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return parts;
}

}  // namespace

std::string cursor_name_problem(std::string_view name) {
  if (name.empty()) return "is empty";
  if (name.front() == '.') return "starts with a dot";
  for (const char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
      return "holds '" + std::string(1, c) + "' (letters, digits, _, - and . only)";
  return {};
}

Result<CursorArgument> parse_cursor_argument(std::string_view argument) {
  const auto equals = argument.find('=');
  if (equals == std::string_view::npos) {
    if (argument.empty()) return fail("an empty cursor");
    CursorArgument cursor{
        lower_case(base_name(std::string(argument))), {std::string(argument)}, std::nullopt};
    return cursor;
  }
  CursorArgument cursor{std::string(argument.substr(0, equals)), {}, std::nullopt};
  std::string_view value = argument.substr(equals + 1);
  const auto at = value.find_last_of('@');
  if (at != std::string_view::npos) {
    const std::string_view digits = value.substr(at + 1);
    std::uint32_t delay = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), delay);
    if (ec != std::errc() || end != digits.data() + digits.size() || delay == 0 || delay > kLongestDelayMs)
      return fail("'" + std::string(argument) + "': the frame time after @ is 1 to " +
                  std::to_string(kLongestDelayMs) + " milliseconds");
    cursor.delay_ms = delay;
    cursor.files = split_at_commas(value.substr(0, at));
  } else {
    cursor.files = {std::string(value)};
  }
  for (const std::string& file : cursor.files)
    if (file.empty()) return fail("'" + std::string(argument) + "' names an empty file");
  return cursor;
}

}  // namespace glyphtool
