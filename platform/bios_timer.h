#pragma once
// The BIOS timer tick count (0040:006C): 1193182 / 65536 ticks a second, read from the
// host's clock. Waits count tick changes and never spin.

#include <cstdint>

namespace platform {

class Machine;

inline constexpr double kTicksPerSecond = 1193182.0 / 65536.0;  // 18.20648193359375

// Nearest whole number of ticks: 0.2 s = 4, 1 s = 18, 5 s = 91.
int seconds_to_ticks(double seconds);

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
  Machine& machine_;
};

}  // namespace platform
