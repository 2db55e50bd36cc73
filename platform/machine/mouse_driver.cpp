#include "platform/machine/mouse_driver.h"

#include <algorithm>

#include "platform/machine/display.h"
#include "platform/machine/machine.h"

namespace platform {

namespace {

constexpr int kPointerSize = 16;
constexpr int kDefaultMaxX = kScreenWidthPx - 1;
constexpr int kDefaultMaxY = kScreenHeightPx - 1;

// The arrow a driver shows after a reset, until a program installs its own image: screen
// mask rows, then cursor mask rows, bit 15 the leftmost pixel.
constexpr std::array<std::uint16_t, 32> kDefaultImage = {
    0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F, 0x003F, 0x001F, 0x01FF,
    0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC3F, 0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00,
    0x7E00, 0x7F00, 0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000,
};

// Registers carry 16-bit values; ranges and hot spots are signed.
int signed16(std::uint16_t value) { return static_cast<std::int16_t>(value); }

std::uint16_t register16(int value) { return static_cast<std::uint16_t>(value); }

}  // namespace

MouseDriver::MouseDriver(Machine& machine, bool installed)
    : machine_(machine), installed_(installed), image_(kDefaultImage) {}

void MouseDriver::int33(Registers& registers) {
  const std::uint16_t function = registers.ax;
  if (function == mouse_function::kRead) {
    // The read is where a polling program spends its time: take in host input first.
    machine_.poll();
    ++reads_;
    if (!installed_) {
      registers.bx = 0;
      registers.cx = 0;
      registers.dx = 0;
      return;
    }
    registers.bx = register16(buttons_);
    registers.cx = register16(x_);
    registers.dx = register16(y_);
    return;
  }

  calls_.push_back({registers.ax, registers.bx, registers.cx, registers.dx});
  machine_.note_activity();
  // Without a driver the interrupt lands on nothing: no register changes, except that a
  // reset reports "no driver" because AX is left at 0.
  if (!installed_) return;

  const bool was_visible = visible();
  switch (function) {
    case mouse_function::kReset: {
      visibility_ = -1;
      min_x_ = 0;
      max_x_ = kDefaultMaxX;
      min_y_ = 0;
      max_y_ = kDefaultMaxY;
      x_ = (kDefaultMaxX + 1) / 2;
      y_ = (kDefaultMaxY + 1) / 2;
      image_ = kDefaultImage;
      hot_x_ = 0;
      hot_y_ = 0;
      registers.ax = 0xFFFF;
      registers.bx = 3;  // buttons
      break;
    }
    case mouse_function::kShow:  // counts up to visible and no further
      if (visibility_ < 0) ++visibility_;
      break;
    case mouse_function::kHide:  // nests; each hide needs its own show
      if (visibility_ > -32768) --visibility_;
      break;
    case mouse_function::kHorizontalRange:
    case mouse_function::kVerticalRange: {
      int low = signed16(registers.cx);
      int high = signed16(registers.dx);
      if (low > high) std::swap(low, high);
      if (function == mouse_function::kHorizontalRange) {
        min_x_ = low;
        max_x_ = high;
      } else {
        min_y_ = low;
        max_y_ = high;
      }
      const int old_x = x_;
      const int old_y = y_;
      x_ = std::clamp(x_, min_x_, max_x_);
      y_ = std::clamp(y_, min_y_, max_y_);
      if ((x_ != old_x || y_ != old_y) && visible()) ++changes_;
      break;
    }
    case mouse_function::kGraphicsPointer: {  // the image is copied now, the caller may reuse its words
      hot_x_ = signed16(registers.bx);
      hot_y_ = signed16(registers.cx);
      if (registers.es_dx != nullptr) std::copy_n(registers.es_dx, image_.size(), image_.begin());
      if (visible()) ++changes_;
      break;
    }
    default: break;
  }
  if (visible() != was_visible) ++changes_;
}

void MouseDriver::move_to(int x, int y) {
  x = std::clamp(x, min_x_, max_x_);
  y = std::clamp(y, min_y_, max_y_);
  if (x == x_ && y == y_) return;
  x_ = x;
  y_ = y;
  if (visible()) ++changes_;
}

void MouseDriver::set_buttons(int bits) { buttons_ = bits & 7; }

void MouseDriver::composite(std::uint8_t* frame) const {
  if (!installed_ || !visible()) return;
  const int left = x_ - hot_x_;
  const int top = y_ - hot_y_;
  // Clip the 16x16 block once; the inner loop then runs over visible pixels only.
  const int col_begin = std::max(0, -left);
  const int col_end = std::min(kPointerSize, kScreenWidthPx - left);
  const int row_begin = std::max(0, -top);
  const int row_end = std::min(kPointerSize, kScreenHeightPx - top);
  for (int row = row_begin; row < row_end; ++row) {
    const unsigned screen_mask = image_[static_cast<std::size_t>(row)];
    const unsigned cursor_mask = image_[static_cast<std::size_t>(row + kPointerSize)];
    const std::ptrdiff_t base = static_cast<std::ptrdiff_t>(top + row) * kScreenWidthPx + left;
    for (int col = col_begin; col < col_end; ++col) {
      std::uint8_t& pixel = frame[base + col];
      const unsigned shift = static_cast<unsigned>(15 - col);
      // A mask bit stands for all four colour planes at once.
      const unsigned and_bits = 0x0Fu & (0u - ((screen_mask >> shift) & 1u));
      const unsigned xor_bits = 0x0Fu & (0u - ((cursor_mask >> shift) & 1u));
      pixel = static_cast<std::uint8_t>((pixel & and_bits) ^ xor_bits);
    }
  }
}

void composite_pointer_reference(const std::array<std::uint16_t, 32>& image, int x, int y, int hot_x,
                                 int hot_y, std::uint8_t* frame) {
  for (int row = 0; row < 16; ++row) {
    for (int col = 0; col < 16; ++col) {
      const int px = x - hot_x + col;
      const int py = y - hot_y + row;
      if (px < 0 || px >= kScreenWidthPx || py < 0 || py >= kScreenHeightPx) continue;
      const bool screen_bit = (image[static_cast<std::size_t>(row)] >> (15 - col)) & 1;
      const bool cursor_bit = (image[static_cast<std::size_t>(16 + row)] >> (15 - col)) & 1;
      std::uint8_t& pixel = frame[py * kScreenWidthPx + px];
      int value = pixel;
      if (!screen_bit) value = 0;
      if (cursor_bit) value ^= 0x0F;
      pixel = static_cast<std::uint8_t>(value);
    }
  }
}

}  // namespace platform
