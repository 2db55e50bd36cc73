#pragma once
// The PC speaker as a square wave: the samples a sound device plays for a tone.

#include <cstdint>
#include <span>

namespace platform {

struct SquareWave {
  static constexpr int kRate_hz = 22050;
  static constexpr double kAmplitude = 0.12 * 32767;

  double frequency_hz = 0;
  long remaining_samples = 0;  // silence once they are played
  double phase = 0;            // 0..1 through one period

  // Starts a tone at once, as reprogramming the timer chip changed the sound at once.
  void start(double tone_hz, double duration_s);
  // Fills the samples: the high half of each period, then the low half; silence after
  // the tone.
  void fill(std::span<std::int16_t> samples);
};

}  // namespace platform
