/*
 * Queues moves and button states in arrival order on the host side and releases them gradually
 * through take_due(). Each button entry carries the full set of held buttons, and the time and
 * pump count of the last one handed out decide when the next may follow. Two further bit sets
 * remember buttons let go at a focus loss, so that late or missing releases still come out right.
 */
#include "platform/hosts/button_pacing.h"

#include <algorithm>

namespace platform {

void ButtonPacing::move(int x, int y) {
  const Event event{false, x, y, 0};
  // A move after a button change gets its own entry, so the position at which the button changed
  // is not overwritten.
  if (!queue_.empty() && !queue_.back().is_buttons) {
    queue_.back() = event;  // only the latest position matters
  } else {
    queue_.push_back(event);
  }
}

void ButtonPacing::press(int bit) {
  released_early_ &= ~bit;
  press_unseen_ &= ~bit;
  buttons_ |= bit;
  queue_buttons();
}

void ButtonPacing::release(int bit) {
  if ((released_early_ & bit) != 0) {
    released_early_ &= ~bit;  // the program saw this release already
    return;
  }
  if ((press_unseen_ & bit) != 0) {
    press_unseen_ &= ~bit;
    buttons_ |= bit;  // the press the toolkit swallowed, then this release
    queue_buttons();
  }
  buttons_ &= ~bit;
  queue_buttons();
}

void ButtonPacing::focus_lost() {
  if (buttons_ == 0) return;
  released_early_ |= buttons_;
  buttons_ = 0;
  queue_buttons();
}

void ButtonPacing::focus_returned(int held_anywhere, int held_by_host) {
  for (const int bit : {1, 2, 4}) {
    // A button still down somewhere keeps its mark, because its release may yet arrive here.
    if ((released_early_ & bit) == 0 || (held_anywhere & bit) != 0) continue;
    released_early_ &= ~bit;
    if ((held_by_host & bit) != 0) press_unseen_ |= bit;
  }
}

void ButtonPacing::overslept(double due_s, double woke_s) {
  // If the hold had already run out by due_s, nothing is added. With a change due at 1.025, a
  // sleep meant to end at 1.010 but ending at 1.040 moves it to 1.055.
  if (woke_s > due_s && due_s < next_change_s_) next_change_s_ += woke_s - due_s;
}

std::vector<ButtonPacing::Event> ButtonPacing::take_due(double now_s) {
  std::vector<Event> due;
  ++pumps_since_change_;
  while (!queue_.empty()) {
    const Event event = queue_.front();
    if (event.is_buttons) {
      // Stopping here also holds back the moves queued behind the change. After a press handed out
      // at 1.000, its release waits for 1.025 and for the second pump, whichever is later.
      if (now_s < next_change_s_ || pumps_since_change_ < 2) break;
      next_change_s_ = now_s + kHold_s;
      pumps_since_change_ = 0;
    }
    due.push_back(event);
    queue_.pop_front();
  }
  return due;
}

std::optional<double> ButtonPacing::change_due_s() const {
  const bool waiting =
      std::any_of(queue_.begin(), queue_.end(), [](const Event& event) { return event.is_buttons; });
  if (!waiting) return std::nullopt;
  return next_change_s_;
}

void ButtonPacing::queue_buttons() { queue_.push_back(Event{true, 0, 0, buttons_}); }

}  // namespace platform
