#include "platform/hosts/sdl/alsa_messages.h"

#include <dlfcn.h>

#include <cstdarg>

namespace platform {

namespace {

// The form of ALSA's snd_lib_error_handler_t.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* fmt, ...);
using SetErrorHandler = int (*)(AlsaErrorHandler handler);

void say_nothing(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quiet_alsa_messages() {
  // The very library SDL will load: opened here and kept open, so the handler set on it
  // stays in force when SDL opens it again. Nothing is linked against ALSA.
  void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (library == nullptr) return;
  const auto set_handler = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
  if (set_handler != nullptr) set_handler(say_nothing);
}

}  // namespace platform
