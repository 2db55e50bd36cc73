#pragma once
// The PC speaker: a beep and square-wave tones. Tones never block the program.

#include <vector>

namespace platform {

class Machine;

struct ToneRecord {
  double frequency_hz = 0;
  double duration_s = 0;
  double at_s = 0;  // machine time when it started
};

class Speaker {
 public:
  explicit Speaker(Machine& machine) : machine_(machine) {}

  // BASIC's BEEP: 800 Hz for a quarter of a second.
  void beep();
  // A tone of a duration in timer ticks (BASIC's SOUND statement).
  void sound(double frequency_hz, double duration_ticks);

  // Every tone played, in order (kept for tests; a few bytes each).
  const std::vector<ToneRecord>& tones() const { return tones_; }

 private:
  Machine& machine_;
  std::vector<ToneRecord> tones_;
};

}  // namespace platform
