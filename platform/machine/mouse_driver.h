#pragma once
// The DOS mouse driver behind int 33h, at register level: functions 0, 1, 2, 3, 7, 8 and
// 9. The driver keeps its own copy of the pointer image (taken at function 9), a
// visibility counter, the ranges and the position. The pointer is composited over the
// screen when a frame is made, never written into the framebuffer.

#include <array>
#include <cstdint>
#include <vector>

namespace platform {

class Machine;

// The int 33h functions the driver serves, by the number a program puts in AX.
namespace mouse_function {
inline constexpr std::uint16_t kReset = 0;            // AX 0xFFFF with a driver, BX the buttons
inline constexpr std::uint16_t kShow = 1;             // the visibility counter up, to 0 at most
inline constexpr std::uint16_t kHide = 2;             // the counter down
inline constexpr std::uint16_t kRead = 3;             // BX buttons, CX x, DX y
inline constexpr std::uint16_t kHorizontalRange = 7;  // CX to DX
inline constexpr std::uint16_t kVerticalRange = 8;    // CX to DX
inline constexpr std::uint16_t kGraphicsPointer = 9;  // BX, CX the hot spot; ES:DX the 32 words
}  // namespace mouse_function

// The registers of an int 33h call. ES:DX (function 9) is a pointer to the caller's 32
// words, read during the call.
struct Registers {
  std::uint16_t ax = 0;
  std::uint16_t bx = 0;
  std::uint16_t cx = 0;
  std::uint16_t dx = 0;
  const std::uint16_t* es_dx = nullptr;
};

struct DriverCall {
  std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
};

class MouseDriver {
 public:
  MouseDriver(Machine& machine, bool installed);

  // int 33h. With no driver installed every function is harmless: reset returns AX 0,
  // a read returns 0, 0 and no buttons, the rest do nothing.
  void int33(Registers& registers);

  // --- Device side (input from the host) ---
  void move_to(int x, int y);  // driver coordinates, clipped to the range
  void set_buttons(int bits);

  // --- Reading back (compositing, tests) ---
  bool installed() const { return installed_; }
  bool visible() const { return visibility_ >= 0; }
  int visibility() const { return visibility_; }  // 0 shown; below 0 hidden
  int x() const { return x_; }
  int y() const { return y_; }
  int buttons() const { return buttons_; }
  const std::array<std::uint16_t, 32>& image() const { return image_; }
  int hot_x() const { return hot_x_; }
  int hot_y() const { return hot_y_; }
  int min_x() const { return min_x_; }
  int max_x() const { return max_x_; }
  int min_y() const { return min_y_; }
  int max_y() const { return max_y_; }
  // Every call except reads (function 3), in order; reads are only counted.
  const std::vector<DriverCall>& calls() const { return calls_; }
  std::uint64_t read_count() const { return reads_; }

  // Draws the pointer into a 640x480 frame of palette indices: each pixel becomes
  // (screen AND screen-mask bit) XOR cursor-mask bit over the four colour bits, with
  // the hot-spot pixel at the position, clipped at the screen edges. Does nothing while
  // hidden or without a driver.
  void composite(std::uint8_t* frame) const;

  // Rises when anything that changes the composited picture changes.
  std::uint64_t change_count() const { return changes_; }

 private:
  Machine& machine_;
  bool installed_;
  int visibility_ = -1;
  int x_ = 320, y_ = 240;
  int buttons_ = 0;
  std::array<std::uint16_t, 32> image_{};
  int hot_x_ = 0, hot_y_ = 0;
  int min_x_ = 0, max_x_ = 639, min_y_ = 0, max_y_ = 479;
  std::vector<DriverCall> calls_;
  std::uint64_t reads_ = 0;
  std::uint64_t changes_ = 0;
};

// Slow, obviously correct reference of MouseDriver::composite, for tests.
void composite_pointer_reference(const std::array<std::uint16_t, 32>& image, int x, int y, int hot_x,
                                 int hot_y, std::uint8_t* frame);

}  // namespace platform
