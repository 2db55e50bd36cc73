#pragma once
// The speaker's tones through an SDL sound device. The device is opened on the first
// tone, so a silent program never starts an audio thread; without a sound device the
// program runs on in silence, and one line on standard error says so.

#include <cstdint>
#include <string>
#include <utility>

#include "platform/hosts/square_wave.h"

namespace platform {

class SdlAudio {
 public:
  // The program's name starts the one line that says tones are silent.
  explicit SdlAudio(std::string program) : program_(std::move(program)) {}
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Starts a tone at host time now_s, replacing one still sounding.
  void tone(double frequency_hz, double duration_s, double now_s);
  // Pauses the device once the tone is over: a paused device costs no CPU, a running one
  // wakes its thread for every buffer. Called at every pump and wake.
  void quiet_finished(double now_s);
  // While a tone sounds: when quiet_finished() should next be called.
  bool playing() const { return playing_; }
  double quiet_due_s() const { return tone_end_s_ + kQuietAfter_s; }

 private:
  static constexpr double kQuietAfter_s = 0.1;

  std::string program_;
  std::uint32_t device_ = 0;  // SDL_AudioDeviceID; 0: not open
  bool failed_ = false;
  bool playing_ = false;
  double tone_end_s_ = 0;
  SquareWave wave_;  // read by SDL's audio thread under the device lock
};

}  // namespace platform
