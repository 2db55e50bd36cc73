// What the browser build's C library lacks or gets wrong, for the file services: the programs' and
// glyphtool's modules both link it (browser build only).
#include <emscripten.h>

#include <cerrno>
#include <cstddef>  // before sys/random.h, which uses size_t without it
#include <sys/random.h>
#include <sys/stat.h>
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

// Its symlinkat hands the file system the two names' addresses instead of the names, so
// a link made inside a folder opened by descriptor fails with a script error; the file
// system's own call is made here with the names. Returns 0 or minus the error number.
// clang-format off
EM_JS(int, link_in_folder, (const char* target, int folder, const char* name), {
  try {
    let path = UTF8ToString(name);
    if (path[0] !== '/') path = (folder === -100 ? FS.cwd() : FS.getStream(folder).path) + '/' + path;
    FS.symlink(UTF8ToString(target), path);
    return 0;
  } catch (error) {
    return -(error.errno || 5);
  }
});
// clang-format on

extern "C" int symlinkat(const char* target, int folder, const char* name) {
  const int result = link_in_folder(target, folder, name);
  if (result == 0) return 0;
  errno = -result;
  return -1;
}

// Its umask starts at 0777, which would make every file and folder the file services
// create unreadable (a folder of mode 0 cannot be looked into): the usual 022 instead,
// set as the module starts.
namespace {
const mode_t kUsualUmask = (::umask(022), mode_t{022});
}  // namespace
