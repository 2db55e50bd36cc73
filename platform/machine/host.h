#pragma once
// The one virtual seam of the emulated PC. The machine owns all device state; a host
// only supplies time, moves outside input into the machine, shows finished frames and
// plays tones. SdlHost (a real window), HeadlessHost (virtual clock, scripted input) and
// BrowserHost (a web page's canvas, in the browser build) are its implementations.

#include <cstdint>
#include <span>

#include "platform/machine/keyboard.h"

namespace platform {

// A composed picture: what the window shows, 640x480 palette indices (0..15), the mouse
// pointer included. In text mode the 640x400 text area sits in the middle with the
// border colour above and below it.
struct Frame {
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  std::span<const std::uint8_t> pixels;  // kWidth * kHeight, row 0 at the top
};

// Where host input goes. Implemented by the machine; called by a host inside pump().
class InputSink {
 public:
  virtual ~InputSink() = default;
  // A key press. Returns false, and keeps nothing, when the BIOS key buffer is full; the
  // host then offers the same key again later so that none is lost.
  virtual bool key(Key key) = 0;
  // Mouse position in screen pixels (0..639, 0..479); the driver maps it onto its range.
  virtual void mouse_screen_px(int x, int y) = 0;
  // Mouse position in the driver's own coordinates, clipped to its range (scripts).
  virtual void mouse_driver_px(int x, int y) = 0;
  // Mouse position in pixels of the picture as a window shows it, width by height of them
  // (bars excluded), mapped straight onto the driver's range with both ends reachable: a
  // window larger than the screen reaches every driver position.
  virtual void mouse_picture_px(int x, int y, int width, int height) = 0;
  // Button bits: 1 left, 2 right, 4 middle.
  virtual void buttons(int bits) = 0;
};

enum class WakeOn { Deadline, DeadlineOrInput };

class Host {
 public:
  virtual ~Host() = default;
  // Seconds since the machine started: monotonic (SDL) or virtual (headless).
  virtual double now_s() = 0;
  // Moves pending input into the machine. Called by every poll of a device. A host may
  // end the program from here by throwing ProgramExit (the window closed).
  virtual void pump(InputSink& sink) = 0;
  // Blocks until now_s() >= deadline_s, or earlier when input arrives and wake says so.
  // A deadline of infinity waits for input alone. Headless: advances the virtual clock, and
  // throws ProgramExit{kScriptRanOutStatus} when the script has run out.
  virtual void wait_until(double deadline_s, WakeOn wake) = 0;
  // Shows a frame. Called only when the picture changed; the pixels are valid for the
  // duration of the call.
  virtual void present(const Frame& frame) = 0;
  // Starts a square-wave tone; does not block.
  virtual void tone(double frequency_hz, double duration_s) = 0;
};

// Thrown to end the running program from anywhere (window closed, script ran out). The
// runner catches it and ends the process with this status.
struct ProgramExit {
  int status = 0;
};

// Exit status when a headless script ran out before the program ended by itself.
inline constexpr int kScriptRanOutStatus = 124;

}  // namespace platform
