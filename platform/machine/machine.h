#pragma once
// The emulated PC. It owns every device; programs reach the hardware only through it,
// as a DOS program saw its PC. Every poll and every wait goes through the machine, which
// pumps the host and presents a frame when the picture changed.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/bios_timer.h"
#include "platform/machine/display.h"
#include "platform/machine/dos_files.h"
#include "platform/machine/host.h"
#include "platform/machine/keyboard.h"
#include "platform/machine/low_memory.h"
#include "platform/machine/mouse_driver.h"
#include "platform/machine/speaker.h"

namespace platform {

struct MachineOptions {
  MouseVector mouse_vector = MouseVector::Driver;  // Driver installs the mouse driver
  std::filesystem::path directory = ".";           // the DOS current directory
};

class Machine final : public InputSink {
 public:
  Machine(Host& host, MachineOptions options = {});
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Display& display() { return display_; }
  MouseDriver& mouse() { return mouse_; }
  Keyboard& keyboard() { return keyboard_; }
  BiosTimer& timer() { return timer_; }
  Speaker& speaker() { return speaker_; }
  DosFiles& files() { return files_; }
  const LowMemory& memory() const { return memory_; }
  Host& host() { return host_; }

  // int 33h, shorthand for mouse().int33().
  void int33(Registers& registers) { mouse_.int33(registers); }

  // Called by every device read: pumps host input and presents a changed frame. When
  // several polls in a row find nothing new (no input, no change of the picture, no
  // other activity), the host is allowed to sleep until input arrives, so a program
  // polling flat out costs no CPU.
  void poll();
  // The poll of a clock read (the BIOS tick count). It never sleeps waiting for input, so
  // a program may busy-wait on the ticks; when such polls find nothing new the host may
  // sleep until the next tick begins.
  void poll_clock();
  // Pumps the host and presents a changed frame, never sleeping. Returns true when input
  // arrived or the picture changed. For waits that do their own sleeping.
  bool update();
  // Called by the devices when the program did something other than read (a driver
  // call, a finished wait, a tone): a program that acts is not idle, even when the
  // picture does not change.
  void note_activity() { idle_polls_ = 0; }
  // Presents a frame now if the picture changed since the last one. Returns true when a
  // frame was presented.
  bool present_if_changed();
  // Seconds since start, from the host.
  double now_s() { return host_.now_s(); }

  // What the window shows now: 640x480 palette indices with the pointer composited (text
  // mode: the text area with its border).
  void compose(std::vector<std::uint8_t>& frame) const;

  // A program that ends because it cannot start (no mouse driver) says so here with the
  // message it shows. In the window the runner then writes the message to standard error
  // and keeps the final screen up until a key, a click or closing the window; headless
  // runs end as before.
  void report_startup_failure(std::string_view message) { startup_failure_ = message; }
  // The message reported, empty when none was.
  const std::string& startup_failure() const { return startup_failure_; }

  // InputSink
  bool key(Key key) override;
  void mouse_screen_px(int x, int y) override;
  void mouse_driver_px(int x, int y) override;
  void mouse_picture_px(int x, int y, int width, int height) override;
  void buttons(int bits) override;

 private:
  Host& host_;
  LowMemory memory_;
  Display display_;
  MouseDriver mouse_;
  Keyboard keyboard_;
  BiosTimer timer_;
  Speaker speaker_;
  DosFiles files_;
  // Counts idle polls; sleeps when there have been enough of them in a row.
  void note_idle(double deadline_s, WakeOn wake);

  std::vector<std::uint8_t> frame_;      // scratch for composing
  std::vector<std::uint8_t> presented_;  // the last frame shown
  std::uint64_t presented_display_changes_ = ~0ull;
  std::uint64_t presented_mouse_changes_ = ~0ull;
  int idle_polls_ = 0;
  bool input_arrived_ = false;
  // Poll number of the last clock read: a polling loop that also watches the clock
  // sleeps only until the next tick, not until input.
  std::uint64_t polls_ = 0;
  std::uint64_t last_clock_poll_ = 0;
  std::uint64_t keys_taken_ = 0;
  bool clock_watched_ = false;
  std::string startup_failure_;
};

}  // namespace platform
