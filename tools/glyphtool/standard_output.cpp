/*
 * Collects written characters in a fixed buffer and passes them on to a file descriptor. A full
 * buffer, a flush and destruction all go through drain(), which keeps the first errno in error_
 * and from then on discards what is buffered without trying to write. write_failure_reason() later
 * turns that errno into text.
 */
#include "tools/glyphtool/standard_output.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace glyphtool {

FdOutput::FdOutput(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

FdOutput::~FdOutput() { drain(); }

bool FdOutput::drain() {
  const char* at = pbase();
  while (at < pptr()) {
    if (error_ != 0) break;
    const ssize_t n = ::write(fd_, at, static_cast<std::size_t>(pptr() - at));
    if (n < 0) {
      // An interrupted call is repeated from the same byte. A short write is no error either: `at`
      // moves on by n and the loop sends the rest.
      if (errno == EINTR) continue;
      error_ = errno;
      break;
    }
    at += n;
  }
  // What could not be written is dropped: the stream has failed, and saying so once is
  // the caller's part.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

FdOutput::int_type FdOutput::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  // c may be eof, which asks for a flush alone, so success has to return something other than eof.
  return traits_type::not_eof(c);
}

std::streamsize FdOutput::xsputn(const char* s, std::streamsize n) {
  std::streamsize done = 0;
  while (done < n) {
    if (pptr() == epptr() && !drain()) return done;
    const std::streamsize room = epptr() - pptr();
    const std::streamsize part = std::min(room, n - done);
    std::memcpy(pptr(), s + done, static_cast<std::size_t>(part));
    pbump(static_cast<int>(part));
    done += part;
  }
  return done;
}

int FdOutput::sync() { return drain() ? 0 : -1; }

std::string write_failure_reason(const std::ostream& out) {
  if (const auto* fd = dynamic_cast<const FdOutput*>(out.rdbuf()); fd != nullptr && fd->write_error() != 0)
    return std::strerror(fd->write_error());
  return {};
}

}  // namespace glyphtool
