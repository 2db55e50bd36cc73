#include "platform/machine/machine.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// Polls in a row that found nothing new before the machine lets the host sleep. A pass of
// a program's loop makes a few polls (the editor reads the mouse twice and the keys once)
// and may act only at its end, as a held button repeats an edit after its pause; so the
// machine sleeps only once more polls than a pass makes have found nothing.
constexpr int kIdlePollsBeforeSleep = 8;

// A clock read this many polls ago still counts as "the program watches the clock".
constexpr std::uint64_t kClockWatchPolls = 4;

constexpr double kForever = std::numeric_limits<double>::infinity();

// How long a poll may sleep while a mouse button is held down.
constexpr double kHeldButtonNap_s = 0.001;

}  // namespace

Machine::Machine(Host& host, MachineOptions options)
    : host_(host),
      memory_(options.mouse_vector),
      display_(),
      mouse_(*this, options.mouse_vector == MouseVector::Driver),
      keyboard_(*this),
      timer_(*this),
      speaker_(*this),
      files_(std::move(options.directory)) {}

bool Machine::update() {
  input_arrived_ = false;
  host_.pump(*this);
  const bool presented = present_if_changed();
  // Keys taken from the buffer since the last look: the program is working through
  // typed-ahead input, not waiting.
  const bool keys_taken = keyboard_.taken() != keys_taken_;
  keys_taken_ = keyboard_.taken();
  const bool active = input_arrived_ || presented || keys_taken;
  if (active) idle_polls_ = 0;
  return active;
}

void Machine::note_idle(double deadline_s, WakeOn wake) {
  if (++idle_polls_ < kIdlePollsBeforeSleep) return;
  host_.wait_until(deadline_s, wake);
  // Whatever woke the host is taken in now, so the read that called us sees it.
  update();
}

void Machine::poll() {
  ++polls_;
  // A program may redraw on every pass for as long as a button is held (a page that a
  // held click opens and closes again): the release must still be able to come, on the
  // virtual clock too, so every poll naps while a button is down. The poll that brings
  // the press does not: the button was up until it.
  if (mouse_.buttons() != 0) host_.wait_until(host_.now_s() + kHeldButtonNap_s, WakeOn::DeadlineOrInput);
  if (update()) {
    idle_polls_ = 0;
    return;
  }
  // A loop that reads keys and the clock (a pause a key may cut short) must wake when
  // the next tick begins; a loop that only reads input sleeps until input comes.
  const bool watching_clock = clock_watched_ && polls_ - last_clock_poll_ <= kClockWatchPolls;
  // A held mouse button is input that lasts: a program may repeat an action for as long as
  // it stays down (an editor toggling the cell under the pointer), so it only naps.
  const bool button_held = mouse_.buttons() != 0;
  double deadline_s = watching_clock ? tick_start_s(ticks_at(host_.now_s()) + 1) : kForever;
  if (button_held) deadline_s = std::min(deadline_s, host_.now_s() + kHeldButtonNap_s);
  note_idle(deadline_s, WakeOn::DeadlineOrInput);
}

void Machine::poll_clock() {
  ++polls_;
  clock_watched_ = true;
  last_clock_poll_ = polls_;
  if (update()) return;
  // Nothing the program reads can change before the next tick or input, so a program
  // busy-waiting on the tick count sleeps until then instead of spinning.
  note_idle(tick_start_s(ticks_at(host_.now_s()) + 1), WakeOn::Deadline);
}

bool Machine::present_if_changed() {
  const std::uint64_t display_changes = display_.change_count();
  const std::uint64_t mouse_changes = mouse_.change_count();
  if (display_changes == presented_display_changes_ && mouse_changes == presented_mouse_changes_) {
    return false;
  }
  presented_display_changes_ = display_changes;
  presented_mouse_changes_ = mouse_changes;
  compose(frame_);
  // A change that leaves every pixel as it was (a pointer moved while off screen, a
  // text rewritten with other values that look the same) is no new picture.
  if (frame_ == presented_) return false;
  presented_.swap(frame_);
  host_.present(Frame{presented_});
  return true;
}

void Machine::compose(std::vector<std::uint8_t>& frame) const {
  frame.resize(static_cast<std::size_t>(Frame::kWidth) * Frame::kHeight);
  display_.render(frame.data());
  // The driver draws its graphics pointer on the graphics screen only.
  if (display_.mode() == ScreenMode::Graphics640x480) mouse_.composite(frame.data());
}

bool Machine::key(Key key) {
  if (!keyboard_.push(key)) return false;
  input_arrived_ = true;
  return true;
}

// Screen pixels are the picture's own pixels at its native size.
void Machine::mouse_screen_px(int x, int y) { mouse_picture_px(x, y, Frame::kWidth, Frame::kHeight); }

void Machine::mouse_driver_px(int x, int y) {
  const int old_x = mouse_.x();
  const int old_y = mouse_.y();
  mouse_.move_to(x, y);
  if (mouse_.x() != old_x || mouse_.y() != old_y) input_arrived_ = true;
}

void Machine::mouse_picture_px(int x, int y, int width, int height) {
  // The first pixel is the range's minimum and the last its maximum, rounded to the
  // nearest driver position; with at least as many pixels as positions none is skipped.
  const auto onto = [](int at, int pixels, int min, int max) {
    if (pixels <= 1) return min;
    const long long steps = pixels - 1;
    const long long twice = 2LL * std::clamp(at, 0, pixels - 1) * (max - min);
    return min + static_cast<int>((twice + steps) / (2 * steps));
  };
  const int old_x = mouse_.x();
  const int old_y = mouse_.y();
  mouse_.move_to(onto(x, width, mouse_.min_x(), mouse_.max_x()),
                 onto(y, height, mouse_.min_y(), mouse_.max_y()));
  if (mouse_.x() != old_x || mouse_.y() != old_y) input_arrived_ = true;
}

void Machine::buttons(int bits) {
  if (bits == mouse_.buttons()) return;
  mouse_.set_buttons(bits);
  input_arrived_ = true;
}

}  // namespace platform
