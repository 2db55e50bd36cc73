#pragma once
// The fixed numbers of the Xcursor file layout, shared by its writer and its two readers.

#include <cstdint>

namespace glyphtool::xcursor_layout {

inline constexpr std::uint32_t kImageType = 0xFFFD0002;  // chunk type of an image
inline constexpr std::uint32_t kFileHeaderBytes = 16;    // "Xcur", header size, version, count
inline constexpr std::uint32_t kFileVersion = 0x00010000;
inline constexpr std::uint32_t kTocEntryBytes = 12;     // type, subtype (nominal size), position
inline constexpr std::uint32_t kImageHeaderBytes = 36;  // header, type, size, version, w, h, hot, delay
inline constexpr std::uint32_t kImageVersion = 1;

}  // namespace glyphtool::xcursor_layout
