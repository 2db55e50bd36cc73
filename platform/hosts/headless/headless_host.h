#pragma once
// The machine with no window: a virtual clock, input from a script, screenshots kept in
// memory (and written as PNG files when asked), every tone recorded.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/host.h"
#include "platform/machine/machine.h"
#include "platform/hosts/headless/script.h"
#include "platform/machine/speaker.h"

namespace platform {

// A picture taken by a `shot` step or at the end of a run.
struct Snapshot {
  std::string name;
  double at_s = 0;
  std::vector<std::uint8_t> frame;  // 640x480 palette indices, pointer included
};

class HeadlessHost final : public Host {
 public:
  explicit HeadlessHost(Script script = {});

  // When set, `shot` steps whose file name ends in ".png" are written to disk too.
  void write_shot_files(bool write) { write_files_ = write; }
  // The machine whose frames `shot` steps capture (set by the runner or the test).
  void attach(Machine& machine) { machine_ = &machine; }

  double now_s() override { return now_s_; }
  // Delivers every step that is due; a key the full buffer refuses is offered again later.
  void pump(InputSink& sink) override;
  // Jumps the virtual clock: to the deadline, or to the next scripted step when that
  // comes first and input may wake the wait. With every step delivered and the program
  // waiting for input that can never come, or busy long past the last step, throws
  // ProgramExit{kScriptRanOutStatus}.
  void wait_until(double deadline_s, WakeOn wake) override;
  void present(const Frame& frame) override;
  void tone(double frequency_hz, double duration_s) override;

  // Captures what the attached machine shows now as a Snapshot with this name.
  void take_snapshot(std::string name);

  const std::vector<Snapshot>& snapshots() const { return snapshots_; }
  // Every tone the machine started, with the virtual time it started at.
  const std::vector<ToneRecord>& tones() const { return tones_; }
  // The last frame presented.
  const std::vector<std::uint8_t>& last_frame() const { return last_frame_; }
  bool script_done() const;

 private:
  Script script_;
  std::size_t next_step_ = 0;
  double now_s_ = 0;
  bool write_files_ = false;
  Machine* machine_ = nullptr;
  std::vector<Snapshot> snapshots_;
  std::vector<std::uint8_t> last_frame_;
  std::vector<ToneRecord> tones_;
  bool key_refused_ = false;  // the next step is a key the buffer had no room for
};

}  // namespace platform

namespace platform {

// A whole headless run for tests: a script, a machine on a HeadlessHost, and the
// program's exit status (or kScriptRanOutStatus). The machine stays for inspection.
class HeadlessSession {
 public:
  explicit HeadlessSession(Script script, MachineOptions options = {});
  // For tests, whose scripts are written with them: a bad script is a fault of the test,
  // and throws std::invalid_argument with the parser's message.
  explicit HeadlessSession(std::string_view script_text, MachineOptions options = {});
  ~HeadlessSession();
  // Runs the program to its end and returns the exit status. A final Snapshot named
  // "end" is taken when it ends.
  int run(const std::function<int(Machine&)>& program);
  Machine& machine();
  HeadlessHost& host() { return host_; }

 private:
  HeadlessHost host_;
  std::unique_ptr<Machine> machine_;
};

}  // namespace platform
