#pragma once
// The few bytes of the PC's first megabyte that programs read directly: the interrupt
// 33h vector at 0000:00CC and the first byte of the handler it points to.

#include <cstdint>

namespace platform {

enum class MouseVector {
  Driver,  // a vector to a handler that does not start with IRET: a driver is installed
  None,    // 0000:0000
  Iret,    // a vector to a lone IRET (0xCF): no driver
};

class LowMemory {
 public:
  explicit LowMemory(MouseVector vector) : vector_(vector) {}

  // Byte at a physical address; unknown addresses read as 0.
  std::uint8_t peek(std::uint32_t physical) const;
  MouseVector mouse_vector() const { return vector_; }

 private:
  MouseVector vector_;
};

// Physical address of segment:offset.
inline constexpr std::uint32_t physical(std::uint16_t segment, std::uint16_t offset) {
  return (std::uint32_t{segment} << 4) + offset;
}

}  // namespace platform
