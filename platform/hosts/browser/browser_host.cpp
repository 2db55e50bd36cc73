// The browser host. The page (web/page.js) owns the canvas, the DOM events, the audio
// and the storage; this file takes its events, hands it frames and tones, and sleeps
// through ASYNCIFY: a wait returns to the browser's event loop, which wakes it again at
// the deadline or when an event arrives. While the program waits nothing runs.

#include "platform/hosts/browser/browser_host.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hosts/browser/browser_keys.h"
#include "platform/hosts/button_pacing.h"
#include "platform/hosts/changed_rows.h"
#include "platform/hosts/frame_convert.h"
#include "platform/hosts/key_translation.h"
#include "platform/hosts/text_input.h"
#include "platform/hosts/window_layout.h"

namespace platform {

namespace {

// Events as the page queues them, each with six numbers: x, y (device pixels from the
// canvas's top-left corner), width and height (the canvas as shown, device pixels), then
// the buttons held (1 left, 2 right, 4 middle) or, for a key event, the modifier bits
// (its text is the DOM key code and key value, one a line). An area event gives the
// size of the room for the picture, device pixels, as its first two numbers.
enum EventKind {
  kNoEvent = 0,
  kKeyEvent = 1,
  kMoveEvent = 2,
  kButtonEvent = 3,
  kFocusLostEvent = 4,
  kAreaEvent = 5
};
using EventNumbers = std::array<int, 6>;

// The page's modifier bit beside the key_mod bits: a system shortcut, which types nothing.
constexpr unsigned kMeta = 32;

// A program busy for this long without waiting is paused for a moment, so the page
// stays alive (it draws, takes input) even under a program that never sleeps.
constexpr double kLongestRun_s = 0.012;

EM_JS(int, glyph_take_event, (int* ints, char* text, int text_size), {
  const event = GlyphPage.takeEvent();
  if (!event) return 0;
  for (let i = 0; i < 6; ++i) HEAP32[(ints >> 2) + i] = event.ints[i] | 0;
  stringToUTF8(event.text || "", text, text_size);
  return event.kind;
});

// Sleeps until the timeout (none when negative) or, when wake_on_input, the next event.
EM_ASYNC_JS(void, glyph_sleep, (double timeout_ms, int wake_on_input),
            { await GlyphPage.sleep(timeout_ms, wake_on_input != 0); });

EM_JS(void, glyph_draw_rows, (const std::uint32_t* pixels, int first_row, int rows, int width), {
  GlyphPage.drawRows(new Uint8ClampedArray(HEAPU8.buffer, pixels, rows * width * 4), first_row, rows, width);
});

// Where the picture goes in the area and its size, device pixels: the canvas is made
// that size, so that each of its pixels is one of the screen's.
EM_JS(void, glyph_place_picture, (int x, int y, int width, int height),
      { GlyphPage.placePicture(x, y, width, height); });

EM_JS(void, glyph_tone, (double frequency_hz, double duration_s),
      { GlyphPage.tone(frequency_hz, duration_s); });

EM_ASYNC_JS(int, glyph_store_files, (), { return (await GlyphPage.storeFiles()) ? 1 : 0; });

// The page reads its modifier bits from here, so that they are the key table's.
EM_JS(void, glyph_key_bits, (int shift, int ctrl, int left_alt, int right_alt, int num_lock, int meta), {
  GlyphPage.setModifierBits({
    shift : shift,
    ctrl : ctrl,
    leftAlt : left_alt,
    rightAlt : right_alt,
    numLock : num_lock,
    meta : meta
  });
});

EM_JS(void, glyph_program_ended, (int status), { GlyphPage.programEnded(status); });

EM_JS(void, glyph_show_line, (const char* text, int size),
      { GlyphPage.showMessage(UTF8ToString(text, size)); });

// 0xAABBGGRR, the canvas's RGBA byte order read as a little-endian word, of 0xFFRRGGBB.
std::uint32_t rgba_of_xrgb(std::uint32_t xrgb) {
  return 0xFF000000u | ((xrgb & 0xFFu) << 16) | (xrgb & 0xFF00u) | ((xrgb >> 16) & 0xFFu);
}

class BrowserHost final : public Host {
 public:
  BrowserHost() : start_s_(emscripten_get_now() / 1000.0) {
    frame_.assign(static_cast<std::size_t>(Frame::kWidth) * Frame::kHeight, 0);
    place(Frame::kWidth, Frame::kHeight);
    glyph_key_bits(key_mod::kShift, key_mod::kCtrl, key_mod::kLeftAlt, key_mod::kRightAlt, key_mod::kNumLock,
                   kMeta);
  }

  double now_s() override { return emscripten_get_now() / 1000.0 - start_s_; }

  void pump(InputSink& sink) override {
    if (now_s() - last_yield_s_ > kLongestRun_s) {
      emscripten_sleep(0);
      last_yield_s_ = now_s();
    }
    drain_events();
    fresh_input_ = false;
    for (const ButtonPacing::Event& event : pointer_.take_due(now_s())) {
      if (event.is_buttons) {
        sink.buttons(event.bits);
      } else {
        sink.mouse_picture_px(event.x, event.y, picture_w_, picture_h_);
      }
    }
    // Keys the full BIOS buffer refuses wait here, in order, for the next pump.
    while (!keys_.empty() && sink.key(keys_.front())) keys_.pop_front();
  }

  void wait_until(double deadline_s, WakeOn wake) override {
    const bool forever = std::isinf(deadline_s);
    const bool on_input = wake == WakeOn::DeadlineOrInput || forever;
    for (;;) {
      drain_events();
      const std::optional<double> button_due_s = pointer_.change_due_s();
      if (on_input && (fresh_input_ || (button_due_s && now_s() >= *button_due_s))) break;
      double timeout_ms = -1;
      if (!forever) {
        timeout_ms = (deadline_s - now_s()) * 1000.0;
        if (timeout_ms <= 0) break;
      }
      // A held-back button change is input that becomes due at a known time.
      if (on_input && button_due_s) {
        const double button_ms = std::max(1.0, (*button_due_s - now_s()) * 1000.0);
        timeout_ms = timeout_ms < 0 ? button_ms : std::min(timeout_ms, button_ms);
      }
      const double due_s = now_s() + timeout_ms / 1000.0;
      glyph_sleep(timeout_ms, on_input ? 1 : 0);
      if (timeout_ms >= 0) pointer_.overslept(due_s, now_s());
    }
    last_yield_s_ = now_s();
  }

  void present(const Frame& frame) override {
    if (frame.pixels.size() < frame_.size()) return;
    // Only the band of rows that changed goes to the canvas.
    const RowBand band = changed_rows(
        frame, have_frame_ ? std::span<const std::uint8_t>(frame_) : std::span<const std::uint8_t>());
    if (band.empty()) return;
    const int first_row = band.first;
    const int last_row = band.last;
    std::copy_n(frame.pixels.begin(), frame_.size(), frame_.begin());
    have_frame_ = true;
    draw(first_row, last_row);
  }

  void tone(double frequency_hz, double duration_s) override { glyph_tone(frequency_hz, duration_s); }

 private:
  // The picture laid out in an area of the page as the window lays it out in its own
  // (window_layout.h): the largest 4:3 size, whole-scale pixels where that is a whole
  // multiple, the sharp scaling otherwise.
  void place(int area_w, int area_h) {
    const WindowLayout layout = layout_for(std::max(1, area_w), std::max(1, area_h));
    if (layout.width == layout_.width && layout.height == layout_.height && layout.x == layout_.x &&
        layout.y == layout_.y && !pixels_.empty()) {
      return;
    }
    layout_ = layout;
    columns_ = sharp_taps(Frame::kWidth, layout.width);
    rows_ = sharp_taps(Frame::kHeight, layout.height);
    pixels_.assign(static_cast<std::size_t>(layout.width) * layout.height, 0);
    glyph_place_picture(layout.x, layout.y, layout.width, layout.height);
    if (have_frame_) draw(0, Frame::kHeight - 1);
  }

  // Frame rows first..last drawn again on the canvas.
  void draw(int first_row, int last_row) {
    const auto [first_out, last_out] = window_rows_showing(rows_, first_row, last_row);
    if (first_out > last_out) return;
    const auto width = static_cast<std::size_t>(layout_.width);
    convert_frame_sharp(frame_, Frame::kWidth, columns_, rows_, first_out, last_out, pixels_.data(), width);
    const std::size_t begin = static_cast<std::size_t>(first_out) * width;
    const std::size_t end = static_cast<std::size_t>(last_out + 1) * width;
    for (std::size_t i = begin; i < end; ++i) pixels_[i] = rgba_of_xrgb(pixels_[i]);
    glyph_draw_rows(pixels_.data() + begin, first_out, last_out - first_out + 1, layout_.width);
  }

  void drain_events() {
    EventNumbers ints{};
    std::array<char, 64> text{};
    for (;;) {
      const int kind = glyph_take_event(ints.data(), text.data(), static_cast<int>(text.size()));
      if (kind == kNoEvent) return;
      handle(kind, ints, text.data());
    }
  }

  void handle(int kind, const EventNumbers& ints, std::string_view text) {
    switch (kind) {
      case kKeyEvent: {
        const std::size_t split = text.find('\n');
        const std::string_view code = text.substr(0, split);
        const std::string_view key = split == text.npos ? std::string_view() : text.substr(split + 1);
        const unsigned modifiers = static_cast<unsigned>(ints[4]);
        if (const auto dos = dos_key(key_press_from_dom(key, code, modifiers & ~kMeta))) {
          keys_.push_back(*dos);
          fresh_input_ = true;
          return;
        }
        // Any other key types its character, as the window's text input does; Ctrl and
        // Meta shortcuts (not AltGr, which is Ctrl with Alt on some systems) type nothing.
        const bool shortcut = (modifiers & kMeta) != 0 ||
                              ((modifiers & key_mod::kCtrl) != 0 && (modifiers & key_mod::kRightAlt) == 0);
        if (shortcut) return;
        const auto codes = cp437_from_utf8(key);
        if (codes.size() != 1 || !codes.front()) return;
        keys_.push_back(Key{*codes.front(), 0});
        fresh_input_ = true;
        return;
      }
      case kMoveEvent: queue_move(ints); return;
      case kAreaEvent: place(ints[0], ints[1]); return;
      case kButtonEvent: {
        queue_move(ints);
        const int held = ints[4] & 7;
        for (const int bit : {1, 2, 4}) {
          if ((held & bit) != 0 && (page_buttons_ & bit) == 0) pointer_.press(bit);
          if ((held & bit) == 0 && (page_buttons_ & bit) != 0) pointer_.release(bit);
        }
        page_buttons_ = held;
        fresh_input_ = true;
        return;
      }
      case kFocusLostEvent:
        // The release of a button held now may go elsewhere; the page's next pointer
        // event tells the buttons afresh.
        pointer_.focus_lost();
        pointer_.focus_returned(0, 0);
        page_buttons_ = 0;
        fresh_input_ = true;
        return;
      default: return;
    }
  }

  void queue_move(const EventNumbers& ints) {
    // Kept in the canvas's device pixels, as the window keeps its picture's pixels: at a
    // scale of 2 or more there are enough of them to reach every driver position. Beside
    // the canvas the position clamps to its edges.
    picture_w_ = std::max(1, ints[2]);
    picture_h_ = std::max(1, ints[3]);
    pointer_.move(std::clamp(ints[0], 0, picture_w_ - 1), std::clamp(ints[1], 0, picture_h_ - 1));
    fresh_input_ = true;
  }

  double start_s_;
  double last_yield_s_ = 0;
  bool fresh_input_ = false;  // input queued since the last pump
  bool have_frame_ = false;
  std::vector<std::uint8_t> frame_;
  WindowLayout layout_;
  std::vector<ScaleTap> columns_, rows_;
  std::vector<std::uint32_t> pixels_;  // the canvas's pixels, RGBA
  std::deque<Key> keys_;
  ButtonPacing pointer_;
  int page_buttons_ = 0;  // the buttons the page's last pointer event had held
  int picture_w_ = Frame::kWidth, picture_h_ = Frame::kHeight;  // the canvas as shown
};

}  // namespace

std::unique_ptr<Host> make_browser_host() { return std::make_unique<BrowserHost>(); }

bool store_browser_files() { return glyph_store_files() != 0; }

void browser_program_ended(int status) { glyph_program_ended(status); }

void show_page_line(std::string_view text) { glyph_show_line(text.data(), static_cast<int>(text.size())); }

}  // namespace platform
