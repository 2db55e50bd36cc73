#include "platform/machine/low_memory.h"

namespace platform {

namespace {

// Where the int 33h vector points. The driver's entry starts with a short jump (0xEB), as
// resident handlers usually do; the "no driver" vector points at a lone IRET (0xCF) in
// the BIOS segment.
constexpr std::uint16_t kDriverSegment = 0x0C80;
constexpr std::uint16_t kDriverOffset = 0x0010;
constexpr std::uint8_t kDriverFirstByte = 0xEB;
constexpr std::uint16_t kIretSegment = 0xF000;
constexpr std::uint16_t kIretOffset = 0xFF53;
constexpr std::uint8_t kIret = 0xCF;

constexpr std::uint32_t kMouseVectorAddress = 0x33 * 4;  // 0xCC

}  // namespace

std::uint8_t LowMemory::peek(std::uint32_t address) const {
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;
  std::uint8_t first_byte = 0;
  switch (vector_) {
    case MouseVector::Driver:
      segment = kDriverSegment;
      offset = kDriverOffset;
      first_byte = kDriverFirstByte;
      break;
    case MouseVector::Iret:
      segment = kIretSegment;
      offset = kIretOffset;
      first_byte = kIret;
      break;
    case MouseVector::None: return 0;
  }
  if (address >= kMouseVectorAddress && address < kMouseVectorAddress + 4) {
    // Offset first, then segment, each low byte first.
    const std::uint32_t vector = (std::uint32_t{segment} << 16) | offset;
    return static_cast<std::uint8_t>(vector >> (8 * (address - kMouseVectorAddress)));
  }
  if (address == physical(segment, offset)) return first_byte;
  return 0;
}

}  // namespace platform
