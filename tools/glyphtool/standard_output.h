#pragma once
// Standard output as a stream that keeps the reason of a failed write (a full disk, a
// closed pipe), so that the one line telling of it can say why. std::cout forgets errno
// as soon as it has set its failure bit.

#include <array>
#include <ostream>
#include <streambuf>
#include <string>

namespace glyphtool {

class FdOutput : public std::streambuf {
 public:
  explicit FdOutput(int fd);
  FdOutput(const FdOutput&) = delete;
  FdOutput& operator=(const FdOutput&) = delete;
  ~FdOutput() override;

  // errno of the first write that failed, 0 while none has.
  int write_error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;

 private:
  bool drain();

  int fd_;
  int error_ = 0;
  std::array<char, 65536> buffer_{};
};

// Why writing to `out` failed: the errno text of an FdOutput's failed write, else empty.
std::string write_failure_reason(const std::ostream& out);

}  // namespace glyphtool
