/*
 * Synthesises a tone sample by sample: start sets the pitch and length, and successive fill calls
 * use them up.
 */
#include "platform/hosts/square_wave.h"

#include <algorithm>
#include <cmath>

namespace platform {

void SquareWave::start(double tone_hz, double duration_s) {
  frequency_hz = tone_hz;
  remaining_samples = static_cast<long>(std::max(0.0, duration_s) * kRate_hz);
  phase = 0;
}

void SquareWave::fill(std::span<std::int16_t> samples) {
  const double step = frequency_hz / kRate_hz;
  for (std::int16_t& sample : samples) {
    if (remaining_samples <= 0 || frequency_hz <= 0) {
      sample = 0;
      continue;
    }
    sample = static_cast<std::int16_t>(phase < 0.5 ? kAmplitude : -kAmplitude);
    phase += step;
    // Keeps only the fraction, so the phase carries over between buffers: 0.75 + 0.5 becomes 0.25.
    phase -= std::floor(phase);
    --remaining_samples;
  }
}

}  // namespace platform
