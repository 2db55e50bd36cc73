#pragma once
// A host for device tests: a clock the test controls, input queued at given times, and a
// record of every wait, frame and tone.

#include <algorithm>
#include <cmath>
#include <deque>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/machine/host.h"

namespace platform::testing {

// Thrown when the program would wait for input that will never come: the test is over.
struct NothingLeft {};

class FakeHost : public Host {
 public:
  struct KeyInput {
    Key key;
  };
  struct ScreenMove {
    int x, y;
  };
  struct DriverMove {
    int x, y;
  };
  struct ButtonInput {
    int bits;
  };
  using Input = std::variant<KeyInput, ScreenMove, DriverMove, ButtonInput>;
  struct Event {
    double at_s;
    Input input;
  };
  struct Wait {
    double deadline_s;
    WakeOn wake;
  };

  // --- Set-up ---
  void key_at(double at_s, Key key) { events.push_back({at_s, KeyInput{key}}); }
  void type_at(double at_s, std::string_view text) {
    for (char c : text) key_at(at_s, Key{static_cast<std::uint8_t>(c), 0});
  }
  void driver_move_at(double at_s, int x, int y) { events.push_back({at_s, DriverMove{x, y}}); }
  void buttons_at(double at_s, int bits) { events.push_back({at_s, ButtonInput{bits}}); }

  // --- Host ---
  double now_s() override { return clock_s; }

  void pump(InputSink& sink) override {
    ++pumps;
    while (!events.empty() && events.front().at_s <= clock_s) {
      const Input& input = events.front().input;
      if (const auto* k = std::get_if<KeyInput>(&input)) {
        if (!sink.key(k->key)) {
          ++refused_keys;
          return;  // kept for a later pump, as a real host does
        }
      } else if (const auto* s = std::get_if<ScreenMove>(&input)) {
        sink.mouse_screen_px(s->x, s->y);
      } else if (const auto* d = std::get_if<DriverMove>(&input)) {
        sink.mouse_driver_px(d->x, d->y);
      } else {
        sink.buttons(std::get<ButtonInput>(input).bits);
      }
      events.pop_front();
    }
  }

  void wait_until(double deadline_s, WakeOn wake) override {
    waits.push_back({deadline_s, wake});
    double target = deadline_s;
    if (wake == WakeOn::DeadlineOrInput && !events.empty()) {
      target = std::min(target, events.front().at_s);
    }
    if (std::isinf(target)) throw NothingLeft{};
    clock_s = std::max(clock_s, target);
  }

  void present(const Frame& frame) override {
    ++presents;
    last_frame.assign(frame.pixels.begin(), frame.pixels.end());
  }

  void tone(double frequency_hz, double duration_s) override { tones.push_back({frequency_hz, duration_s}); }

  // --- Reading back ---
  int waits_for_input_alone() const {
    return static_cast<int>(
        std::count_if(waits.begin(), waits.end(), [](const Wait& w) { return std::isinf(w.deadline_s); }));
  }

  double clock_s = 0;
  std::deque<Event> events;
  std::vector<Wait> waits;
  std::vector<std::uint8_t> last_frame;
  std::vector<std::pair<double, double>> tones;
  int pumps = 0;
  int presents = 0;
  int refused_keys = 0;
};

}  // namespace platform::testing
