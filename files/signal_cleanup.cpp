#include "files/signal_cleanup.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace files {

namespace {

// The temporaries being written. Changed only with SIGINT and SIGTERM blocked, read only by
// the handler, which calls nothing but unlink (async-signal-safe) on it.
std::vector<std::string>& temporaries() {
  static std::vector<std::string> list;
  return list;
}

class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGINT);
    sigaddset(&held, SIGTERM);
    ::sigprocmask(SIG_BLOCK, &held, &previous_);
  }
  ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_{};
};

// Latest first, so that a folder's entries go before the folder (rmdir, like unlink, is
// async-signal-safe).
void remove_all_listed() {
  const std::vector<std::string>& list = temporaries();
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (::unlink(it->c_str()) != 0) ::rmdir(it->c_str());
}

extern "C" void remove_and_end(int signal_number) {
  remove_all_listed();
  // The handler was installed to run once: the signal raised again ends the program once
  // this handler returns and the signal is no longer blocked.
  ::raise(signal_number);
}

}  // namespace

void remove_temporaries_on_signals() {
  temporaries().reserve(16);
  struct sigaction action {};
  action.sa_handler = remove_and_end;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  sigaddset(&action.sa_mask, SIGINT);
  sigaddset(&action.sa_mask, SIGTERM);
  for (const int signal_number : {SIGINT, SIGTERM}) {
    // A signal ignored from the start (a background job's SIGINT, nohup) stays ignored.
    struct sigaction previous {};
    if (::sigaction(signal_number, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    ::sigaction(signal_number, &action, nullptr);
  }
}

void ignore_file_size_signal() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGXFSZ, &action, nullptr);
}

void register_temporary(const std::string& path) {
  std::string copy = path;  // allocated before the signals are held
  const SignalsHeld held;
  temporaries().push_back(std::move(copy));
}

void remove_listed_temporaries() {
  const SignalsHeld held;
  remove_all_listed();
  temporaries().clear();
}

void unregister_temporary(const std::string& path) {
  const SignalsHeld held;
  std::vector<std::string>& list = temporaries();
  if (const auto it = std::find(list.begin(), list.end(), path); it != list.end()) list.erase(it);
}

}  // namespace files
