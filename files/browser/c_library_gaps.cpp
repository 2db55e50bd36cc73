// What the browser build's C library lacks, for the file services: the programs' and
// glyphtool's modules both link it (browser build only).
#include "files/browser/c_library_gaps.h"

#include <cstddef>  // before sys/random.h, which uses size_t without it
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

// The C library declares getrandom but lacks it; the file services take
// the names of their temporaries from it. The browser's own random source (getentropy,
// at most 256 bytes a call) stands in.
extern "C" ssize_t getrandom(void* buffer, std::size_t length, unsigned /*flags*/) {
  auto* bytes = static_cast<unsigned char*>(buffer);
  std::size_t done = 0;
  while (done < length) {
    const std::size_t part = std::min<std::size_t>(length - done, 256);
    if (getentropy(bytes + done, part) != 0) return -1;
    done += part;
  }
  return static_cast<ssize_t>(length);
}

// It lacks syncfs too, with which the file services flush their temporaries. The folder
// is in memory; what keeps it is the page storing it after each write.
extern "C" int syncfs(int /*fd*/) { return 0; }

// renameat2 is missing as well: it fails as on a file system that cannot rename in one
// step, and the folder writer takes its two-step way.
extern "C" int renameat2(int /*old_folder*/, const char* /*old_name*/, int /*new_folder*/,
                         const char* /*new_name*/, unsigned /*flags*/) {
  errno = ENOSYS;
  return -1;
}
