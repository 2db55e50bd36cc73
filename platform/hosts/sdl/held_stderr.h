#pragma once
// Standard error held back for a while: what is written to it meanwhile (by this process
// or the libraries it loads) goes to a scratch file, and is either passed on or dropped
// when the hold ends. SDL's video drivers, looking for a display, may write lines of their
// own (libwayland's "error: XDG_RUNTIME_DIR is invalid or not set"); where no window can
// be opened, the program's one line says so instead.

#include <cstdio>

namespace platform {

class HeldStderr {
 public:
  HeldStderr();  // holds nothing when the scratch file cannot be made
  ~HeldStderr() { end(true); }
  HeldStderr(const HeldStderr&) = delete;
  HeldStderr& operator=(const HeldStderr&) = delete;

  // Standard error is the real one again; what was held is written there if `pass_on`.
  void end(bool pass_on);

 private:
  int saved_ = -1;  // the real standard error, while held
  std::FILE* held_ = nullptr;
};

}  // namespace platform
