/*
 * Swaps descriptor 2 for a temporary file and back; a null held_ means no hold, so a second end()
 * does nothing.
 */
#include "platform/hosts/sdl/held_stderr.h"

#include <unistd.h>

namespace platform {

HeldStderr::HeldStderr() {
  held_ = std::tmpfile();
  if (held_ == nullptr) return;
  std::fflush(stderr);
  saved_ = dup(STDERR_FILENO);
  if (saved_ < 0 || dup2(fileno(held_), STDERR_FILENO) < 0) {
    if (saved_ >= 0) close(saved_);
    saved_ = -1;
    std::fclose(held_);
    held_ = nullptr;
  }
}

void HeldStderr::end(bool pass_on) {
  if (held_ == nullptr) return;
  // Text still buffered belongs to the hold: flushed after dup2, it would reach the real standard
  // error.
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  if (pass_on) {
    std::rewind(held_);
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, held_)) > 0;) {
      std::fwrite(buffer, 1, got, stderr);
    }
    std::fflush(stderr);
  }
  std::fclose(held_);
  held_ = nullptr;
}

}  // namespace platform
