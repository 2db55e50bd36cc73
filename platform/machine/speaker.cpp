#include "platform/machine/speaker.h"

#include "platform/machine/bios_timer.h"
#include "platform/machine/machine.h"

namespace platform {

namespace {
constexpr double kBeepHz = 800.0;
constexpr double kBeepSeconds = 0.25;
}  // namespace

void Speaker::beep() {
  const ToneRecord tone{kBeepHz, kBeepSeconds, machine_.now_s()};
  tones_.push_back(tone);
  machine_.host().tone(tone.frequency_hz, tone.duration_s);
  machine_.note_activity();
}

void Speaker::sound(double frequency_hz, double duration_ticks) {
  // The duration counts timer ticks; the tone plays on while the program goes on.
  const ToneRecord tone{frequency_hz, duration_ticks / kTicksPerSecond, machine_.now_s()};
  tones_.push_back(tone);
  machine_.host().tone(tone.frequency_hz, tone.duration_s);
  machine_.note_activity();
}

}  // namespace platform
