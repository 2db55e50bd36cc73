#include "platform/machine/keyboard.h"

#include <limits>
#include <utility>

#include "platform/machine/machine.h"

namespace platform {

void Keyboard::type_after_first_enter(std::vector<Key> keys) { typed_ = std::move(keys); }

bool Keyboard::key_pending() {
  // A key already waiting is an answer: no reason to let the host sleep first.
  if (!buffer_.empty()) {
    machine_.update();
    return true;
  }
  machine_.poll();
  return !buffer_.empty();
}

Key Keyboard::take() {
  const Key key = buffer_.front();
  buffer_.pop_front();
  ++taken_;
  // Typed right after the ENTER, ahead of any key that came later.
  if (key.ascii == kEnter && !typed_.empty()) {
    buffer_.insert(buffer_.begin(), typed_.begin(), typed_.end());
    typed_.clear();
  }
  return key;
}

std::optional<Key> Keyboard::read_nowait() {
  // A program that reads the mouse before the keys may find a key that came in during
  // its mouse read: take it at once rather than sleeping until further input.
  if (!buffer_.empty()) {
    machine_.update();
    return take();
  }
  machine_.poll();
  if (buffer_.empty()) return std::nullopt;
  return take();
}

Key Keyboard::read_wait() {
  // Sleep in the host until input comes; only a key ends the wait.
  for (;;) {
    machine_.update();
    if (!buffer_.empty()) return take();
    machine_.host().wait_until(std::numeric_limits<double>::infinity(), WakeOn::DeadlineOrInput);
  }
}

std::string Keyboard::inkey() {
  const std::optional<Key> key = read_nowait();
  if (!key) return {};
  if (key->extended()) return std::string{'\0', static_cast<char>(key->scan)};
  return std::string(1, static_cast<char>(key->ascii));
}

bool Keyboard::kbhit() {
  // The second code of a key, or a key, is already here: nothing to wait for.
  if (pending_second_code_ || !buffer_.empty()) {
    machine_.update();
    return true;
  }
  machine_.poll();
  return pending_second_code_.has_value() || !buffer_.empty();
}

int Keyboard::getch() {
  if (pending_second_code_) {
    machine_.update();
    const int code = *pending_second_code_;
    pending_second_code_.reset();
    return code;
  }
  const Key key = read_wait();
  // A key without a character reads as two codes: 0 now, the scan code on the next call.
  if (key.extended()) {
    pending_second_code_ = key.scan;
    return 0;
  }
  return key.ascii;
}

bool Keyboard::push(Key key) {
  if (buffer_.size() >= kCapacity) return false;
  buffer_.push_back(key);
  return true;
}

}  // namespace platform
