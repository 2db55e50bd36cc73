/*
 * Opens the sound device on the first tone and plays one SquareWave through it, pausing it between
 * tones. SDL's audio thread pulls samples through fill_audio() while tone() starts new ones, so
 * the wave is changed under the device lock. A failed opening is final: later tones return at
 * once.
 */
#include "platform/hosts/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <span>

#include "platform/hosts/sdl/alsa_messages.h"

namespace platform {

namespace {

void fill_audio(void* userdata, Uint8* stream, int length_bytes) {
  auto* samples = reinterpret_cast<Sint16*>(stream);
  // The length comes in bytes: 1024 of them are 512 samples.
  const auto count = static_cast<std::size_t>(length_bytes) / sizeof(Sint16);
  static_cast<SquareWave*>(userdata)->fill(std::span<std::int16_t>(samples, count));
}

}  // namespace

SdlAudio::~SdlAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudio::tone(double frequency_hz, double duration_s, double now_s) {
  if (device_ == 0 && !failed_) {
    SDL_AudioSpec wanted{};
    wanted.freq = SquareWave::kRate_hz;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    wanted.callback = fill_audio;
    wanted.userdata = &wave_;
    // ALSA would print its own lines for a missing device; the one line below says it.
    quiet_alsa_messages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      // The last 0 allows no format changes, so SDL converts and the callback keeps its mono
      // 16-bit samples.
      device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    }
    if (device_ == 0) {
      failed_ = true;
      std::fprintf(stderr, "%s: no sound device (%s): tones are silent\n", program_.c_str(), SDL_GetError());
    }
  }
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  wave_.start(frequency_hz, duration_s);
  SDL_UnlockAudioDevice(device_);
  // SDL opens a device paused, and quiet_finished() pauses it again.
  SDL_PauseAudioDevice(device_, 0);
  playing_ = true;
  tone_end_s_ = now_s + std::max(0.0, duration_s);
}

void SdlAudio::quiet_finished(double now_s) {
  if (playing_ && now_s > tone_end_s_ + kQuietAfter_s) {
    SDL_PauseAudioDevice(device_, 1);
    playing_ = false;
  }
}

}  // namespace platform
