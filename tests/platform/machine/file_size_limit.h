#pragma once
// A file-size limit for a test: while it lives, a write past `bytes` into a file fails
// part-way, even for root, and SIGXFSZ is ignored so the failure is an error the writer
// sees rather than the end of the process. Both are put back when it goes.

#include <signal.h>
#include <sys/resource.h>

namespace platform::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &previous_action_);
    ::getrlimit(RLIMIT_FSIZE, &previous_limit_);
    rlimit small = previous_limit_;
    small.rlim_cur = bytes;
    in_force_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_limit_);
    ::sigaction(SIGXFSZ, &previous_action_, nullptr);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  // Whether the limit could be set; a test asserts it.
  bool in_force() const { return in_force_; }

 private:
  struct sigaction previous_action_ {};
  rlimit previous_limit_{};
  bool in_force_ = false;
};

}  // namespace platform::testing
