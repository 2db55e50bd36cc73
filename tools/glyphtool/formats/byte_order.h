#pragma once
// Little-endian numbers in byte strings, as .cur and Xcursor files hold them. The
// reading side never reads past the end: it reports failure instead.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glyphtool {

inline void put_u8(std::string& out, unsigned value) { out.push_back(static_cast<char>(value & 0xFFU)); }
inline void put_u16(std::string& out, unsigned value) {
  put_u8(out, value);
  put_u8(out, value >> 8);
}
inline void put_u32(std::string& out, std::uint32_t value) {
  put_u16(out, value & 0xFFFFU);
  put_u16(out, value >> 16);
}

inline std::optional<std::uint32_t> get_u8(std::string_view in, std::size_t at) {
  if (at >= in.size()) return std::nullopt;
  return static_cast<std::uint8_t>(in[at]);
}
inline std::optional<std::uint32_t> get_u16(std::string_view in, std::size_t at) {
  if (at > in.size() || in.size() - at < 2) return std::nullopt;
  return static_cast<std::uint32_t>(static_cast<std::uint8_t>(in[at])) |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(in[at + 1])) << 8;
}
inline std::optional<std::uint32_t> get_u32(std::string_view in, std::size_t at) {
  const auto low = get_u16(in, at);
  const auto high = get_u16(in, at + 2);
  if (!low || !high || at + 2 < at) return std::nullopt;
  return *low | *high << 16;
}

}  // namespace glyphtool
