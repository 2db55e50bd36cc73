// Moves the X pointer over a window again and again from one process, printing the
// wall-clock time in ns just before each move is sent: the measurement script matches
// those times with the frames the program shows, free of a tool's start-up time.
// Usage: warp_pointer WINDOW-ID COUNT [INTERVAL_MS]

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: warp_pointer WINDOW-ID COUNT [INTERVAL_MS]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "warp_pointer: cannot open the display\n");
    return 1;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const int count = std::atoi(argv[2]);
  const int interval_ms = argc == 4 ? std::atoi(argv[3]) : 200;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0) {
    std::fprintf(stderr, "warp_pointer: no such window\n");
    return 1;
  }
  for (int i = 0; i < count; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(interval_ms));
    const int x = i % 2 == 0 ? attributes.width / 3 : attributes.width * 2 / 3;
    const int y = attributes.height / 2 + i % 7;
    const long long now_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    XWarpPointer(display, None, window, 0, 0, 0, 0, x, y);
    XFlush(display);
    std::printf("%lld\n", now_ns);
    std::fflush(stdout);
  }
  XCloseDisplay(display);
  return 0;
}
