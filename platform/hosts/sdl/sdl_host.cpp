// The real window's host: SDL's events turned into DOS keys, pointer moves and paced
// button changes; waits that sleep in SDL until input or the deadline; frames to the
// window and tones to the sound device.

#include "platform/hosts/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include "files/printable_name.h"
#include "platform/hosts/button_pacing.h"
#include "platform/hosts/numbered_shot.h"
#include "platform/hosts/sdl/held_stderr.h"
#include "platform/hosts/sdl/sdl_audio.h"
#include "platform/hosts/sdl/sdl_event_wait.h"
#include "platform/hosts/sdl/sdl_keys.h"
#include "platform/hosts/sdl/sdl_window.h"
#include "platform/hosts/text_input.h"
#include "platform/hosts/user_dirs.h"
#include "platform/hosts/window_keys.h"

namespace platform {

namespace {

long long realtime_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// SDL's video, up for as long as the host lives: declared before the window and the
// sound, it ends after them.
class SdlVideo {
 public:
  SdlVideo() {
    // No GL anywhere: the window surface is drawn by the CPU and copied to the X server,
    // which costs a tenth of the memory and threads of a GL context.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // An idle program lets the screen saver run, as a DOS program did; SDL would
    // otherwise hold it off (and wake every half minute to do so).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A click on the window counts even when it also gives the window the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A driver's own lines while SDL looks for a display are passed on only when a
    // window can be opened; otherwise the program's one line says why.
    HeldStderr held;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      held.end(false);
      throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    // SDL falls back to drivers that show nothing when there is no display; a window
    // nobody can see is no window, unless those drivers were asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL's own setting (SDL takes it from its environment); the program reads none.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        (asked == nullptr || std::strcmp(asked, driver) != 0)) {
      SDL_Quit();
      held.end(false);
      throw std::runtime_error("cannot open a window: no display");
    }
  }
  ~SdlVideo() { SDL_Quit(); }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

// Button bits of SDL's mouse buttons; 0 for the others.
int button_bit(Uint8 button) {
  if (button == SDL_BUTTON_LEFT) return 1;
  if (button == SDL_BUTTON_RIGHT) return 2;
  if (button == SDL_BUTTON_MIDDLE) return 4;
  return 0;
}

int button_bits(Uint32 sdl_mask) {
  return ((sdl_mask & SDL_BUTTON_LMASK) != 0 ? 1 : 0) | ((sdl_mask & SDL_BUTTON_RMASK) != 0 ? 2 : 0) |
         ((sdl_mask & SDL_BUTTON_MMASK) != 0 ? 4 : 0);
}

// How long the title shows where a screenshot went.
constexpr double kNoticeSeconds = 4.0;

class SdlHost final : public Host {
 public:
  explicit SdlHost(const SdlHostOptions& options);
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  double now_s() override;
  void pump(InputSink& sink) override;
  void wait_until(double deadline_s, WakeOn wake) override;
  void present(const Frame& frame) override;
  void tone(double frequency_hz, double duration_s) override;

 private:
  void drain_events();
  void handle(const SDL_Event& event);
  void queue_move(int window_x, int window_y);
  void end_if_closed() const;
  void save_screenshot();

  bool trace_ = false;
  std::string program_;
  SdlVideo video_;
  SdlWindow window_;
  SdlEventWait sleeper_;
  SdlAudio audio_;
  Uint64 start_counter_ = 0;
  double counter_hz_ = 1;
  bool closed_ = false;
  bool fresh_input_ = false;  // input queued since the last pump
  bool drop_text_ = false;    // the text input of the Alt key just taken is not typed
  std::deque<Key> keys_;
  ButtonPacing pointer_;
};

bool trace_start(bool trace) {
  if (trace) std::fprintf(stderr, "glyph-trace start %lld\n", realtime_ns());
  return trace;
}

SdlHost::SdlHost(const SdlHostOptions& options)
    : trace_(trace_start(options.trace_frames)),
      program_(options.program),
      window_(options.title, options.scale, options.scaling, options.program),
      sleeper_(window_.sdl_window()),
      audio_(options.program) {
  start_counter_ = SDL_GetPerformanceCounter();
  counter_hz_ = static_cast<double>(SDL_GetPerformanceFrequency());
  if (trace_) std::fprintf(stderr, "glyph-trace window %lld\n", realtime_ns());
  // The emulated driver draws its own pointer; the host's would hide it.
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
}

double SdlHost::now_s() {
  return static_cast<double>(SDL_GetPerformanceCounter() - start_counter_) / counter_hz_;
}

void SdlHost::end_if_closed() const {
  // Closing the window ends the program at once, from wherever it is.
  if (closed_) throw ProgramExit{0};
}

void SdlHost::pump(InputSink& sink) {
  drain_events();
  end_if_closed();
  fresh_input_ = false;
  for (const ButtonPacing::Event& event : pointer_.take_due(now_s())) {
    if (event.is_buttons) {
      sink.buttons(event.bits);
    } else {
      const WindowLayout layout = window_.layout();
      sink.mouse_picture_px(event.x, event.y, layout.width, layout.height);
    }
  }
  // Keys the full BIOS buffer refuses wait here, in order, for the next pump.
  while (!keys_.empty() && sink.key(keys_.front())) keys_.pop_front();
  audio_.quiet_finished(now_s());
  window_.restore_title(now_s());
}

void SdlHost::wait_until(double deadline_s, WakeOn wake) {
  const bool forever = std::isinf(deadline_s);
  const bool on_input = wake == WakeOn::DeadlineOrInput || forever;
  drain_events();
  end_if_closed();
  for (;;) {
    const std::optional<double> button_due_s = pointer_.change_due_s();
    if (on_input && (fresh_input_ || (button_due_s && now_s() >= *button_due_s))) return;
    int timeout_ms = -1;
    if (!forever) {
      const double left_s = deadline_s - now_s();
      if (left_s <= 0) return;
      timeout_ms = static_cast<int>(std::min(std::ceil(left_s * 1000.0), 1.0e6));
    }
    // A held-back button change is input that becomes due at a known time.
    if (on_input && button_due_s) {
      const double left_ms = (*button_due_s - now_s()) * 1000.0;
      const int button_ms = static_cast<int>(std::max(1.0, std::ceil(left_ms)));
      timeout_ms = timeout_ms < 0 ? button_ms : std::min(timeout_ms, button_ms);
    }
    // A tone still sounding is quietened when it ends, even in a long wait.
    if (audio_.playing()) {
      const double tone_left_ms = (audio_.quiet_due_s() - now_s()) * 1000.0;
      const int tone_ms = static_cast<int>(std::max(1.0, std::ceil(tone_left_ms)));
      timeout_ms = timeout_ms < 0 ? tone_ms : std::min(timeout_ms, tone_ms);
    }
    // So does a notice in the title.
    if (const std::optional<double> notice_ends_s = window_.notice_ends_s()) {
      const int notice_ms = static_cast<int>(std::max(1.0, std::ceil((*notice_ends_s - now_s()) * 1000.0)));
      timeout_ms = timeout_ms < 0 ? notice_ms : std::min(timeout_ms, notice_ms);
    }
    SDL_Event event;
    if (sleeper_.sleep(timeout_ms, event)) handle(event);
    drain_events();
    end_if_closed();
    audio_.quiet_finished(now_s());
    window_.restore_title(now_s());
  }
}

void SdlHost::drain_events() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) handle(event);
}

void SdlHost::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: closed_ = true; return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        closed_ = true;
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                 event.window.event == SDL_WINDOWEVENT_HIDDEN ||
                 event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        // A window without the focus, or hidden, may never hear of the release (it goes
        // to whatever window is under the pointer then).
        pointer_.focus_lost();
        fresh_input_ = true;
      } else if ((event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                  event.window.event == SDL_WINDOWEVENT_ENTER) &&
                 pointer_.awaits_release_elsewhere()) {
        pointer_.focus_returned(button_bits(SDL_GetGlobalMouseState(nullptr, nullptr)),
                                button_bits(SDL_GetMouseState(nullptr, nullptr)));
      }
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_RESIZED || event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        window_.exposed();
      }
      return;
    case SDL_TEXTINPUT:
      // The text of an Alt key is not typed: the key came as its scan code alone.
      if (drop_text_) {
        drop_text_ = false;
        break;
      }
      for (const auto& code : cp437_from_utf8(event.text.text)) {
        if (code) keys_.push_back(Key{*code, 0});
      }
      fresh_input_ = true;
      break;
    case SDL_KEYDOWN: {
      drop_text_ = false;
      const KeyPress press = key_press_from_sdl(event.key.keysym);
      // The window's own keys never reach the program; a held key's repeats do nothing.
      if (const WindowCommand command = window_command(press); command != WindowCommand::None) {
        if (event.key.repeat != 0) break;
        if (command == WindowCommand::ToggleFullscreen) window_.toggle_fullscreen();
        if (command == WindowCommand::Screenshot) save_screenshot();
        break;
      }
      if (const auto key = dos_key(press)) {
        keys_.push_back(*key);
        drop_text_ = replaces_typed_text(press, *key);
        fresh_input_ = true;
      }
      break;
    }
    case SDL_MOUSEMOTION: queue_move(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int bit = button_bit(event.button.button);
      if (bit == 0) return;
      queue_move(event.button.x, event.button.y);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        pointer_.press(bit);
      } else {
        pointer_.release(bit);
      }
      fresh_input_ = true;
      break;
    }
    default: return;
  }
  if (trace_) std::fprintf(stderr, "glyph-trace input %lld\n", realtime_ns());
}

void SdlHost::queue_move(int window_x, int window_y) {
  // Kept in the picture's window pixels, not screen pixels: at a scale of 2 or more
  // there are enough of them to reach every driver position. The bars clamp to the
  // picture's edges.
  const WindowLayout layout = window_.layout();
  pointer_.move(window_x - layout.x, window_y - layout.y);
  fresh_input_ = true;
}

void SdlHost::save_screenshot() {
  // In the pictures folder, never the program's own: its file lists would show it.
  const auto folder = pictures_dir();
  std::string line;
  if (!folder) {
    line = "no screenshot: " + folder.error();
  } else {
    const auto saved = save_numbered_shot(*folder, program_, window_.frame());
    line = saved ? "screenshot saved as " + files::printable_name(saved->string())
                 : "no screenshot: " + saved.error();
  }
  std::fprintf(stderr, "%s: %s\n", program_.c_str(), line.c_str());
  // The title says it too, for a few seconds: a window started from a menu has no
  // terminal to read.
  window_.show_notice(program_ + ": " + line, now_s() + kNoticeSeconds);
}

void SdlHost::present(const Frame& frame) {
  window_.present(frame);
  if (trace_) std::fprintf(stderr, "glyph-trace present %lld\n", realtime_ns());
}

void SdlHost::tone(double frequency_hz, double duration_s) { audio_.tone(frequency_hz, duration_s, now_s()); }

}  // namespace

std::unique_ptr<Host> make_sdl_host(const SdlHostOptions& options) {
  return std::make_unique<SdlHost>(options);
}

}  // namespace platform
