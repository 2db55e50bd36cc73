// The real window: SDL2 with its window surface (no GL, no renderer), so an idle program
// costs a few MiB and no CPU. Frames are drawn at the largest whole scale that fits the
// window, centred with black bars; input is turned into DOS key codes and screen pixels.

#include "platform/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/frame_convert.h"
#include "platform/text_input.h"

namespace platform {

namespace {

constexpr int kAudioRate = 22050;
constexpr double kToneAmplitude = 0.12 * 32767;
// The shortest time a button state is shown to the program before the next change.
constexpr double kButtonHold_s = 0.025;

// The PC speaker as a square wave. The SDL audio thread reads it; tone() replaces it,
// as reprogramming the timer chip changes the sound at once.
struct SquareWave {
  double frequency_hz = 0;
  long remaining_samples = 0;
  double phase = 0;  // 0..1 through one period
};

void fill_audio(void* userdata, Uint8* stream, int length_bytes) {
  auto* wave = static_cast<SquareWave*>(userdata);
  auto* samples = reinterpret_cast<Sint16*>(stream);
  const int count = length_bytes / static_cast<int>(sizeof(Sint16));
  const double step = wave->frequency_hz / kAudioRate;
  for (int i = 0; i < count; ++i) {
    if (wave->remaining_samples <= 0 || wave->frequency_hz <= 0) {
      samples[i] = 0;
      continue;
    }
    samples[i] = static_cast<Sint16>(wave->phase < 0.5 ? kToneAmplitude : -kToneAmplitude);
    wave->phase += step;
    wave->phase -= std::floor(wave->phase);
    --wave->remaining_samples;
  }
}

// Where the 640x480 picture sits in the window, in window pixels.
struct Layout {
  SDL_Rect image{0, 0, Frame::kWidth, Frame::kHeight};
  int scale = 1;  // whole factor; 0 when the window is smaller than the picture
};

Layout layout_for(int window_w, int window_h) {
  Layout layout;
  const int scale = std::min(window_w / Frame::kWidth, window_h / Frame::kHeight);
  layout.scale = scale;
  if (scale >= 1) {
    layout.image.w = Frame::kWidth * scale;
    layout.image.h = Frame::kHeight * scale;
  } else if (window_w * 3 > window_h * 4) {
    layout.image.h = std::max(1, window_h);
    layout.image.w = std::max(1, window_h * 4 / 3);
  } else {
    layout.image.w = std::max(1, window_w);
    layout.image.h = std::max(1, window_w * 3 / 4);
  }
  layout.image.x = (window_w - layout.image.w) / 2;
  layout.image.y = (window_h - layout.image.h) / 2;
  return layout;
}

long long realtime_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// DOS codes of the keys that come as SDL key presses rather than as text.
std::optional<Key> dos_key(const SDL_Keysym& keysym) {
  const Uint16 mod = keysym.mod;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool shift = (mod & KMOD_SHIFT) != 0;
  const bool alt = (mod & KMOD_ALT) != 0;
  const bool num_lock = (mod & KMOD_NUM) != 0;
  auto extended = [](int code) { return Key{0, static_cast<std::uint8_t>(code)}; };

  SDL_Keycode code = keysym.sym;
  // The keypad without Num Lock is the cursor block.
  if (!num_lock) {
    switch (code) {
      case SDLK_KP_7: code = SDLK_HOME; break;
      case SDLK_KP_8: code = SDLK_UP; break;
      case SDLK_KP_9: code = SDLK_PAGEUP; break;
      case SDLK_KP_4: code = SDLK_LEFT; break;
      case SDLK_KP_6: code = SDLK_RIGHT; break;
      case SDLK_KP_1: code = SDLK_END; break;
      case SDLK_KP_2: code = SDLK_DOWN; break;
      case SDLK_KP_3: code = SDLK_PAGEDOWN; break;
      case SDLK_KP_0: code = SDLK_INSERT; break;
      case SDLK_KP_PERIOD: code = SDLK_DELETE; break;
      default: break;
    }
  }
  switch (code) {
    case SDLK_ESCAPE: return Key{kEsc, 0};
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key{kEnter, 0};
    case SDLK_BACKSPACE: return Key{kBackspace, 0};
    case SDLK_TAB: return shift ? extended(15) : Key{9, 0};
    case SDLK_UP: return extended(scan::kUp);
    case SDLK_DOWN: return extended(scan::kDown);
    case SDLK_LEFT: return extended(ctrl ? 115 : scan::kLeft);
    case SDLK_RIGHT: return extended(ctrl ? 116 : scan::kRight);
    case SDLK_HOME: return extended(ctrl ? scan::kCtrlHome : scan::kHome);
    case SDLK_END: return extended(ctrl ? scan::kCtrlEnd : scan::kEnd);
    case SDLK_PAGEUP: return extended(ctrl ? scan::kCtrlPgUp : scan::kPgUp);
    case SDLK_PAGEDOWN: return extended(ctrl ? scan::kCtrlPgDn : scan::kPgDn);
    case SDLK_INSERT: return extended(scan::kIns);
    case SDLK_DELETE: return extended(scan::kDel);
    default: break;
  }
  if (code >= SDLK_F1 && code <= SDLK_F10) {
    // Plain F1..F10 are 59..68; with Shift 84.., Ctrl 94.., Alt 104...
    const int n = static_cast<int>(code - SDLK_F1);
    const int base = alt ? 104 : ctrl ? 94 : shift ? 84 : scan::kF1;
    return extended(base + n);
  }
  if (code == SDLK_F11 || code == SDLK_F12) {
    const int n = code == SDLK_F11 ? 0 : 1;
    const int base = alt ? 139 : ctrl ? 137 : shift ? 135 : scan::kF11;
    return extended(base + n);
  }
  // The left Alt with a letter or a digit gives no character on DOS, only the key's scan
  // code (Alt+N is 0, 49; Alt+1 is 0, 120). Taken from the key's place, as the BIOS did;
  // the right Alt is AltGr on many layouts, which types text instead.
  if ((mod & KMOD_LALT) != 0 && !ctrl) {
    // Scan codes of the letter keys A..Z.
    static constexpr std::uint8_t kAltLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                        49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    const SDL_Scancode place = keysym.scancode;
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) {
      return extended(kAltLetterScan[place - SDL_SCANCODE_A]);
    }
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_0) return extended(120 + (place - SDL_SCANCODE_1));
  }
  // Ctrl with a letter gives the control character, as on DOS (Ctrl+A is 1). With Alt
  // too it is AltGr on many layouts, which types text instead.
  if (ctrl && !alt && code >= SDLK_a && code <= SDLK_z) {
    return Key{static_cast<std::uint8_t>(code - SDLK_a + 1), 0};
  }
  return std::nullopt;
}

class SdlHost final : public Host {
 public:
  explicit SdlHost(const SdlHostOptions& options);
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  double now_s() override;
  void pump(InputSink& sink) override;
  void wait_until(double deadline_s, WakeOn wake) override;
  void present(const Frame& frame) override;
  void tone(double frequency_hz, double duration_s) override;

 private:
  struct PointerEvent {
    bool is_buttons = false;
    int x = 0, y = 0;  // screen pixels (moves)
    int bits = 0;      // button bits (button changes)
  };

  void drain_events();
  bool held_button_change() const;
  void handle(const SDL_Event& event);
  void queue_move(int window_x, int window_y);
  void queue_buttons();
  void release_for_lost_focus();
  void settle_buttons_on_return();
  // Shows frame rows first_row..last_row (all of them after an expose or resize).
  void draw(int first_row = 0, int last_row = Frame::kHeight - 1);
  void end_if_closed() const;
  void quiet_finished_tone();

  SDL_Window* window_ = nullptr;
  SDL_Surface* staging_ = nullptr;  // for fractional scales only
  Uint64 start_counter_ = 0;
  double counter_hz_ = 1;
  bool trace_ = false;
  bool closed_ = false;
  bool fresh_input_ = false;  // input queued since the last pump
  bool drop_text_ = false;    // the text input of the Alt key just taken is not typed
  bool clear_ = true;         // the bars around the picture need painting
  bool have_frame_ = false;   // the program has presented a frame
  std::vector<std::uint8_t> frame_;
  std::deque<Key> keys_;
  std::deque<PointerEvent> pointer_;
  int buttons_ = 0;
  double next_button_change_s_ = 0;    // a later button change waits until then
  int pumps_since_button_change_ = 2;  // ... and for two pumps
  // Buttons let go for the program when the window lost the focus or was hidden while
  // they were held; their own release, should it still come here, changes nothing.
  int released_early_ = 0;
  // Buttons whose release went to another window while SDL still counts them held: SDL
  // takes their next press for no change and reports only the release, which is then
  // handed on as the whole click.
  int press_unseen_ = 0;

  SDL_AudioDeviceID audio_ = 0;
  bool audio_failed_ = false;
  bool audio_playing_ = false;
  double tone_end_s_ = 0;
  SquareWave wave_;
};

SdlHost::SdlHost(const SdlHostOptions& options) : trace_(options.trace_frames) {
  if (trace_) std::fprintf(stderr, "glyph-trace start %lld\n", realtime_ns());
  // No GL anywhere: the window surface is drawn by the CPU and copied to the X server,
  // which costs a tenth of the memory and threads of a GL context.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // An idle program lets the screen saver run, as a DOS program did; SDL would otherwise
  // hold it off (and wake every half minute to do so).
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // A click on the window counts even when it also gives the window the focus.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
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
    throw std::runtime_error("cannot open a window: no display");
  }
  start_counter_ = SDL_GetPerformanceCounter();
  counter_hz_ = static_cast<double>(SDL_GetPerformanceFrequency());

  int scale = options.scale;
  if (scale <= 0) {
    SDL_Rect usable{0, 0, Frame::kWidth, Frame::kHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
      SDL_GetDisplayBounds(0, &usable);
    }
    scale = std::max(1, std::min(usable.w / Frame::kWidth, usable.h / Frame::kHeight));
  }
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             Frame::kWidth * scale, Frame::kHeight * scale, SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) {
    const std::string error = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error("cannot open a window: " + error);
  }
  if (trace_) std::fprintf(stderr, "glyph-trace window %lld\n", realtime_ns());
  // The emulated driver draws its own pointer; the host's would hide it.
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  frame_.assign(static_cast<std::size_t>(Frame::kWidth) * Frame::kHeight, 0);
}

SdlHost::~SdlHost() {
  if (audio_ != 0) SDL_CloseAudioDevice(audio_);
  if (staging_ != nullptr) SDL_FreeSurface(staging_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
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
  // Button changes are handed on at least kButtonHold_s and two pumps apart: a click that
  // arrives as a press and a release together (a fast click, a tool) is still seen
  // pressed by the program's next read, as a real click would be, even when a busy
  // machine delays that read.
  const double now = now_s();
  ++pumps_since_button_change_;
  while (!pointer_.empty()) {
    const PointerEvent event = pointer_.front();
    if (event.is_buttons) {
      if (now < next_button_change_s_ || pumps_since_button_change_ < 2) break;
      sink.buttons(event.bits);
      next_button_change_s_ = now + kButtonHold_s;
      pumps_since_button_change_ = 0;
      pointer_.pop_front();
      continue;
    }
    sink.mouse_screen_px(event.x, event.y);
    pointer_.pop_front();
  }
  // Keys the full BIOS buffer refuses wait here, in order, for the next pump.
  while (!keys_.empty() && sink.key(keys_.front())) keys_.pop_front();
  quiet_finished_tone();
}

void SdlHost::wait_until(double deadline_s, WakeOn wake) {
  const bool forever = std::isinf(deadline_s);
  const bool on_input = wake == WakeOn::DeadlineOrInput || forever;
  drain_events();
  end_if_closed();
  for (;;) {
    const bool button_waiting = held_button_change();
    if (on_input && (fresh_input_ || (button_waiting && now_s() >= next_button_change_s_))) {
      return;
    }
    int timeout_ms = -1;
    if (!forever) {
      const double left_s = deadline_s - now_s();
      if (left_s <= 0) return;
      timeout_ms = static_cast<int>(std::min(std::ceil(left_s * 1000.0), 1.0e6));
    }
    // A held-back button change is input that becomes due at a known time.
    if (on_input && button_waiting) {
      const double left_ms = (next_button_change_s_ - now_s()) * 1000.0;
      const int button_ms = static_cast<int>(std::max(1.0, std::ceil(left_ms)));
      timeout_ms = timeout_ms < 0 ? button_ms : std::min(timeout_ms, button_ms);
    }
    // A tone still sounding is quietened when it ends, even in a long wait.
    if (audio_playing_) {
      const double tone_left_ms = (tone_end_s_ - now_s()) * 1000.0 + 100.0;
      const int tone_ms = static_cast<int>(std::max(1.0, std::ceil(tone_left_ms)));
      timeout_ms = timeout_ms < 0 ? tone_ms : std::min(timeout_ms, tone_ms);
    }
    SDL_Event event;
    const int got = timeout_ms < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeout_ms);
    if (got != 0) {
      handle(event);
      drain_events();
      end_if_closed();
    }
    quiet_finished_tone();
  }
}

bool SdlHost::held_button_change() const {
  return std::any_of(pointer_.begin(), pointer_.end(),
                     [](const PointerEvent& event) { return event.is_buttons; });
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
        release_for_lost_focus();
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                 event.window.event == SDL_WINDOWEVENT_ENTER) {
        settle_buttons_on_return();
      }
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_RESIZED || event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        clear_ = true;
        // Before the program's first frame there is nothing to show; the first present
        // paints the whole window.
        if (have_frame_) draw();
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
    case SDL_KEYDOWN:
      drop_text_ = false;
      if (const auto key = dos_key(event.key.keysym)) {
        keys_.push_back(*key);
        drop_text_ = (event.key.keysym.mod & KMOD_LALT) != 0 && key->extended();
        fresh_input_ = true;
      }
      break;
    case SDL_MOUSEMOTION: queue_move(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int bit = 0;
      if (event.button.button == SDL_BUTTON_LEFT) bit = 1;
      if (event.button.button == SDL_BUTTON_RIGHT) bit = 2;
      if (event.button.button == SDL_BUTTON_MIDDLE) bit = 4;
      if (bit == 0) return;
      queue_move(event.button.x, event.button.y);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        released_early_ &= ~bit;
        press_unseen_ &= ~bit;
        buttons_ |= bit;
      } else if ((released_early_ & bit) != 0) {
        released_early_ &= ~bit;  // the program saw this release already
        break;
      } else if ((press_unseen_ & bit) != 0) {
        press_unseen_ &= ~bit;
        buttons_ |= bit;  // the press SDL swallowed, then this release
        queue_buttons();
        buttons_ &= ~bit;
      } else {
        buttons_ &= ~bit;
      }
      queue_buttons();
      break;
    }
    default: return;
  }
  if (trace_) std::fprintf(stderr, "glyph-trace input %lld\n", realtime_ns());
}

void SdlHost::queue_move(int window_x, int window_y) {
  int window_w = 0, window_h = 0;
  SDL_GetWindowSize(window_, &window_w, &window_h);
  const Layout layout = layout_for(window_w, window_h);
  // Back through the letterbox onto the 640x480 screen; the bars clamp to its edges.
  const auto to_screen = [](int at, int origin, int extent, int pixels) {
    const long long offset = static_cast<long long>(at - origin) * pixels;
    const int px = offset < 0 ? -1 : static_cast<int>(offset / extent);
    return std::clamp(px, 0, pixels - 1);
  };
  PointerEvent event;
  event.x = to_screen(window_x, layout.image.x, layout.image.w, Frame::kWidth);
  event.y = to_screen(window_y, layout.image.y, layout.image.h, Frame::kHeight);
  if (!pointer_.empty() && !pointer_.back().is_buttons) {
    pointer_.back() = event;  // only the latest position matters
  } else {
    pointer_.push_back(event);
  }
  fresh_input_ = true;
}

void SdlHost::queue_buttons() {
  PointerEvent event;
  event.is_buttons = true;
  event.bits = buttons_;
  pointer_.push_back(event);
  fresh_input_ = true;
}

void SdlHost::release_for_lost_focus() {
  // A window without the focus, or hidden, may never hear of the release (it goes to
  // whatever window is under the pointer then): let go now rather than have the
  // program repeat a held button's edit until the user comes back.
  if (buttons_ == 0) return;
  released_early_ |= buttons_;
  buttons_ = 0;
  queue_buttons();
}

void SdlHost::settle_buttons_on_return() {
  // Back in the window: a button let go early that is no longer down anywhere had its
  // release taken by another window. SDL, which never saw it, still counts it held.
  if (released_early_ == 0) return;
  const Uint32 down = SDL_GetGlobalMouseState(nullptr, nullptr);
  const Uint32 sdl_down = SDL_GetMouseState(nullptr, nullptr);
  const std::pair<int, Uint32> buttons[] = {
      {1, SDL_BUTTON_LMASK}, {2, SDL_BUTTON_RMASK}, {4, SDL_BUTTON_MMASK}};
  for (const auto& [bit, mask] : buttons) {
    if ((released_early_ & bit) == 0 || (down & mask) != 0) continue;
    released_early_ &= ~bit;
    if ((sdl_down & mask) != 0) press_unseen_ |= bit;
  }
}

void SdlHost::present(const Frame& frame) {
  if (frame.pixels.size() < frame_.size()) return;
  // Only the band of rows that changed goes to the X server: a pointer move is a few
  // dozen rows, not the whole window.
  int first_row = 0;
  int last_row = Frame::kHeight - 1;
  if (have_frame_) {
    const auto row_changed = [&](int y) {
      const std::size_t at = static_cast<std::size_t>(y) * Frame::kWidth;
      return std::memcmp(frame.pixels.data() + at, frame_.data() + at, Frame::kWidth) != 0;
    };
    while (first_row <= last_row && !row_changed(first_row)) ++first_row;
    while (last_row >= first_row && !row_changed(last_row)) --last_row;
  }
  std::copy_n(frame.pixels.begin(), frame_.size(), frame_.begin());
  have_frame_ = true;
  if (first_row <= last_row || clear_) draw(first_row, std::max(first_row, last_row));
  if (trace_) std::fprintf(stderr, "glyph-trace present %lld\n", realtime_ns());
}

void SdlHost::draw(int first_row, int last_row) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  const Layout layout = layout_for(surface->w, surface->h);
  const bool full = clear_;
  if (full) {
    first_row = 0;
    last_row = Frame::kHeight - 1;
  }
  first_row = std::clamp(first_row, 0, Frame::kHeight - 1);
  last_row = std::clamp(last_row, first_row, Frame::kHeight - 1);
  const int rows = last_row - first_row + 1;
  const bool covered = layout.image.x == 0 && layout.image.y == 0 && layout.image.w == surface->w &&
                       layout.image.h == surface->h;
  if (clear_ && !covered) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  }
  clear_ = false;
  const Uint32 format = surface->format->format;
  const bool direct =
      layout.scale >= 1 && (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888);
  if (direct) {
    // Whole-factor scaling straight into the window's pixels: one pass, sharp pixels.
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    const std::size_t pitch_px = static_cast<std::size_t>(surface->pitch) / 4;
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels) +
                   static_cast<std::size_t>(layout.image.y + first_row * layout.scale) * pitch_px +
                   static_cast<std::size_t>(layout.image.x);
    const auto band = std::span<const std::uint8_t>(frame_).subspan(
        static_cast<std::size_t>(first_row) * Frame::kWidth, static_cast<std::size_t>(rows) * Frame::kWidth);
    convert_frame(band, Frame::kWidth, rows, layout.scale, pixels, pitch_px);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  } else {
    if (staging_ == nullptr) {
      staging_ =
          SDL_CreateRGBSurfaceWithFormat(0, Frame::kWidth, Frame::kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
      if (staging_ == nullptr) return;
    }
    convert_frame(frame_, Frame::kWidth, Frame::kHeight, 1, static_cast<std::uint32_t*>(staging_->pixels),
                  static_cast<std::size_t>(staging_->pitch) / 4);
    SDL_Rect target = layout.image;
    SDL_BlitScaled(staging_, nullptr, surface, &target);
  }
  if (full) {
    SDL_UpdateWindowSurface(window_);
  } else if (direct) {
    const SDL_Rect band{layout.image.x, layout.image.y + first_row * layout.scale, layout.image.w,
                        rows * layout.scale};
    SDL_UpdateWindowSurfaceRects(window_, &band, 1);
  } else {
    SDL_UpdateWindowSurfaceRects(window_, &layout.image, 1);
  }
}

void SdlHost::tone(double frequency_hz, double duration_s) {
  if (audio_ == 0 && !audio_failed_) {
    // Sound is opened on the first tone, so a silent program never starts an audio
    // thread. Without a sound device the program runs on in silence.
    SDL_AudioSpec wanted{};
    wanted.freq = kAudioRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    wanted.callback = fill_audio;
    wanted.userdata = &wave_;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      audio_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    }
    if (audio_ == 0) {
      audio_failed_ = true;
      return;
    }
  }
  if (audio_ == 0) return;
  SDL_LockAudioDevice(audio_);
  wave_.frequency_hz = frequency_hz;
  wave_.remaining_samples = static_cast<long>(std::max(0.0, duration_s) * kAudioRate);
  wave_.phase = 0;
  SDL_UnlockAudioDevice(audio_);
  SDL_PauseAudioDevice(audio_, 0);
  audio_playing_ = true;
  tone_end_s_ = now_s() + std::max(0.0, duration_s);
}

void SdlHost::quiet_finished_tone() {
  // A paused device costs no CPU; a running one wakes its thread for every buffer.
  if (audio_playing_ && now_s() > tone_end_s_ + 0.1) {
    SDL_PauseAudioDevice(audio_, 1);
    audio_playing_ = false;
  }
}

}  // namespace

std::unique_ptr<Host> make_sdl_host(const SdlHostOptions& options) {
  return std::make_unique<SdlHost>(options);
}

}  // namespace platform
