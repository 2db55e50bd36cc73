// What the browser build's C library lacks, for the file services: the programs' and
// glyphtool's modules both link it (browser build only).
#include <cstddef>  // before sys/random.h, which uses size_t without it
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>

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
