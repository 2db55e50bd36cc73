#pragma once
// The BIOS timer tick count (0040:006C): 1193182 / 65536 ticks a second, read from the
// host's clock. Waits count tick changes and never spin.

#include <cstdint>

namespace platform {

class Machine;

// The rate the tick count runs at: the 1193182 Hz timer input divided by 65536.
inline constexpr double kTicksPerSecond = 1193182.0 / 65536.0;  // 18.2065124...
// The factor programs convert seconds with when they count ticks for a pause.
inline constexpr double kTicksPerSecondForPauses = 18.20648193359375;

// Nearest whole number of ticks, s x 18.20648193359375: 0.2 s = 4, 1 s = 18, 5 s = 91.
int seconds_to_ticks(double seconds);

// The tick count at a time in seconds since start: floor(seconds * kTicksPerSecond).
std::uint32_t ticks_at(double seconds);
// The first moment (seconds since start) at which the tick count reads `tick`.
double tick_start_s(std::uint32_t tick);

class BiosTimer {
 public:
  explicit BiosTimer(Machine& machine) : machine_(machine) {}

  // Ticks since the machine started.
  std::uint32_t ticks();
  // Waits for `count` changes of the tick count; key presses meanwhile stay queued.
  void wait_ticks(int count);
  // The same, but a pending key ends the wait at once (the key is left unread).
  // Returns true when a key ended it.
  bool wait_ticks_or_key(int count);

 private:
  std::uint32_t ticks_now();

  Machine& machine_;
};

}  // namespace platform
