#include "platform/machine/bios_timer.h"

#include <cmath>
#include <limits>

#include "platform/machine/machine.h"

namespace platform {

int seconds_to_ticks(double seconds) {
  return static_cast<int>(std::lround(seconds * kTicksPerSecondForPauses));
}

std::uint32_t ticks_at(double seconds) {
  if (!(seconds > 0)) return 0;
  return static_cast<std::uint32_t>(std::floor(seconds * kTicksPerSecond));
}

double tick_start_s(std::uint32_t tick) {
  double t = tick / kTicksPerSecond;
  // Division rounds; step to the exact first moment at which the count reads `tick`, so
  // a wait that ends there really sees the tick change.
  while (ticks_at(t) < tick) t = std::nextafter(t, std::numeric_limits<double>::infinity());
  while (t > 0 && ticks_at(std::nextafter(t, 0.0)) >= tick) t = std::nextafter(t, 0.0);
  return t;
}

std::uint32_t BiosTimer::ticks() {
  machine_.poll_clock();
  return ticks_at(machine_.now_s());
}

std::uint32_t BiosTimer::ticks_now() {
  // The tick a wait starts from: read without the idle sleep of ticks(), which would
  // move the start on by up to one tick.
  machine_.update();
  return ticks_at(machine_.now_s());
}

void BiosTimer::wait_ticks(int count) {
  if (count <= 0) return;
  const std::uint32_t start = ticks_now();
  const double deadline_s = tick_start_s(start + static_cast<std::uint32_t>(count));
  // Input keeps flowing into the devices during the wait (keys queue up), but only the
  // clock ends it, so the host need not wake for input before the deadline.
  for (;;) {
    machine_.update();
    if (machine_.now_s() >= deadline_s) break;
    machine_.host().wait_until(deadline_s, WakeOn::Deadline);
  }
  machine_.note_activity();
}

bool BiosTimer::wait_ticks_or_key(int count) {
  const std::uint32_t start = ticks_now();
  const double deadline_s = tick_start_s(start + static_cast<std::uint32_t>(count > 0 ? count : 0));
  for (;;) {
    machine_.update();
    if (machine_.keyboard().size() > 0) break;
    if (machine_.now_s() >= deadline_s) break;
    machine_.host().wait_until(deadline_s, WakeOn::DeadlineOrInput);
  }
  machine_.note_activity();
  return machine_.keyboard().size() > 0;
}

}  // namespace platform
