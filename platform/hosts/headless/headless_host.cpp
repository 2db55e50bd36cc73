#include "platform/hosts/headless/headless_host.h"
#include "platform/hosts/png_writer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace platform {

namespace {

// A program that keeps busy (timer waits, pauses) after the last step is ended this
// long after it, so a run can never hang.
constexpr double kGraceAfterLastStep_s = 60.0;

bool ends_with_png(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  std::transform(tail.begin(), tail.end(), tail.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return tail == ".png";
}

}  // namespace

HeadlessHost::HeadlessHost(Script script) : script_(std::move(script)) {}

bool HeadlessHost::script_done() const { return next_step_ >= script_.steps.size(); }

void HeadlessHost::pump(InputSink& sink) {
  while (next_step_ < script_.steps.size() && script_.steps[next_step_].at_s <= now_s_) {
    const ScriptStep& step = script_.steps[next_step_];
    bool delivered = true;
    std::visit(
        [&](const auto& action) {
          using Action = std::decay_t<decltype(action)>;
          if constexpr (std::is_same_v<Action, KeyStep>) {
            delivered = sink.key(action.key);
          } else if constexpr (std::is_same_v<Action, MoveStep>) {
            sink.mouse_driver_px(action.x, action.y);
          } else if constexpr (std::is_same_v<Action, ButtonsStep>) {
            sink.buttons(action.bits);
          } else {
            take_snapshot(action.file);
          }
        },
        step.action);
    // A key the full buffer refused stays next, and holds back everything after it, so
    // the order of the script is kept and no key is lost.
    key_refused_ = !delivered;
    if (!delivered) return;
    ++next_step_;
  }
}

void HeadlessHost::wait_until(double deadline_s, WakeOn wake) {
  const double last_step_s = script_.steps.empty() ? 0.0 : script_.steps.back().at_s;
  const double limit_s = last_step_s + kGraceAfterLastStep_s;
  const bool forever = std::isinf(deadline_s);
  double target_s = deadline_s;
  if (!script_done()) {
    const double next_s = script_.steps[next_step_].at_s;
    if (next_s > now_s_) {
      if (wake == WakeOn::DeadlineOrInput || forever) target_s = std::min(target_s, next_s);
    } else if (!key_refused_ && (wake == WakeOn::DeadlineOrInput || forever)) {
      // A step is due that has not been pumped yet: input is waiting, return at once.
      return;
    }
    // Otherwise the next step is a key the full buffer refused: nothing can arrive
    // until the program reads keys, so only the deadline ends the wait.
  }
  if (std::isinf(target_s) || target_s > limit_s) {
    // Waiting for input that will never come, or busy long past the script: the
    // script has run out.
    now_s_ = std::isinf(target_s) ? std::max(now_s_, last_step_s) : limit_s;
    throw ProgramExit{kScriptRanOutStatus};
  }
  now_s_ = std::max(now_s_, target_s);
}

void HeadlessHost::present(const Frame& frame) {
  last_frame_.assign(frame.pixels.begin(), frame.pixels.end());
}

void HeadlessHost::tone(double frequency_hz, double duration_s) {
  tones_.push_back(ToneRecord{frequency_hz, duration_s, now_s_});
}

void HeadlessHost::take_snapshot(std::string name) {
  Snapshot snapshot;
  snapshot.at_s = now_s_;
  if (machine_ != nullptr) {
    machine_->compose(snapshot.frame);
  } else if (!last_frame_.empty()) {
    snapshot.frame = last_frame_;
  } else {
    snapshot.frame.assign(static_cast<std::size_t>(Frame::kWidth) * Frame::kHeight, 0);
  }
  if (write_files_ && ends_with_png(name)) {
    // The run goes on; the missing picture must not pass unnoticed.
    if (const auto written = write_png(name, snapshot.frame, Frame::kWidth, Frame::kHeight); !written)
      std::cerr << "screenshot " << written.error() << "\n";
  }
  snapshot.name = std::move(name);
  snapshots_.push_back(std::move(snapshot));
}

namespace {

Script script_or_throw(std::string_view text) {
  auto parsed = parse_script(text);
  if (!parsed) throw std::invalid_argument(parsed.error());
  return std::move(*parsed);
}

}  // namespace

HeadlessSession::HeadlessSession(Script script, MachineOptions options)
    : host_(std::move(script)), machine_(std::make_unique<Machine>(host_, std::move(options))) {
  host_.attach(*machine_);
}

HeadlessSession::HeadlessSession(std::string_view script_text, MachineOptions options)
    : HeadlessSession(script_or_throw(script_text), std::move(options)) {}

HeadlessSession::~HeadlessSession() = default;

int HeadlessSession::run(const std::function<int(Machine&)>& program) {
  int status = 0;
  try {
    status = program(*machine_);
  } catch (const ProgramExit& exit) {
    status = exit.status;
  }
  host_.take_snapshot("end");
  return status;
}

Machine& HeadlessSession::machine() { return *machine_; }

}  // namespace platform
